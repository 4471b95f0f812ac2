// TSaveLoadEngine: saves the stored data objects into one project file and
// loads them back. The data objects know nothing of the file: the engine
// pairs each with the reader and writer of its section.
#pragma once

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "storage/NodeBudget.h"

namespace nilara {

class TData;
class TDataMentah;
class TDataSkor;
class ReplaceFile;
class XmlWriter;
class RowBatch;

class TSaveLoadEngine {
  public:
    // Adds an object; sections are written and read in ascending
    // OrderNumber. An object with no section in the file is ignored.
    void Register(TDataMentah& raw);
    void Register(TDataSkor& scores);
    void Register(TData& /*stored nowhere*/) {}

    // All or nothing: on any error every object keeps what it held.
    void Load(const std::string& path);
    // Writes the file in one piece beside the target and puts it in place
    // only when complete, so a failed save never leaves a half-written file.
    void Save(const std::string& path);
    // Save in two steps, for a caller that puts the file in place together
    // with others (ReplaceFile::CommitAll): the project written into `file`
    // (the errno of a failed write, 0 when all went out), and, once it is in
    // place, the objects marked as saved.
    int Write(ReplaceFile& file);
    void MarkSaved();

  private:
    struct Section {
        TData* object;
        std::function<void(XmlWriter&)> write;
        // Reads the section into a fresh object of the same kind.
        std::function<void(const pugi::xml_node& root, TData& fresh)> read;
        // The same in two parts, for a file read in blocks (ProjectStream):
        // the rows of the list `list`, a run at a time, and the rest.
        NodeKind list;
        std::function<std::unique_ptr<RowBatch>(const std::vector<pugi::xml_node>&)> readRows;
        std::function<int(const pugi::xml_node& root, TData& fresh)> readValues;
    };
    void Add(Section section);
    void LoadSections(const std::string& path);
    // Today's reading of the whole file at once, into `fresh`.
    void ReadWhole(const std::string& path, std::vector<std::unique_ptr<TData>>& fresh);

    std::vector<Section> sections_;
};

}  // namespace nilara
