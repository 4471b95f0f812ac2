// TSaveLoadEngine: saves the stored data objects into one project file and
// loads them back. The data objects know nothing of the file: the engine
// pairs each with the reader and writer of its section.
#pragma once

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/Data.h"  // LoadedProject owns its objects
#include "core/Progress.h"
#include "storage/NodeBudget.h"
#include "storage/ProjectStream.h"

namespace nilara {

class TDataMentah;
class TDataSkor;
class TKopLaporan;
class TTeksPilihan;
class TPetaKd;
class TPaketSoal;
class TAturanButir;
class ReplaceFile;
class XmlWriter;
class RowBatch;

// A project read from its file into fresh objects, not yet taken over by
// the stored ones: dropping it leaves them as they were.
class LoadedProject {
  private:
    friend class TSaveLoadEngine;
    std::vector<std::unique_ptr<TData>> objects_;
};

class TSaveLoadEngine {
  public:
    // Adds an object; sections are written and read in ascending
    // OrderNumber. An object with no section in the file is ignored.
    void Register(TDataMentah& raw);
    void Register(TDataSkor& scores);
    void Register(TKopLaporan& kop);
    void Register(TTeksPilihan& texts);
    void Register(TPetaKd& map);
    void Register(TPaketSoal& forms);
    void Register(TAturanButir& rules);
    void Register(TData& /*stored nowhere*/) {}

    // All or nothing: on any error every object keeps what it held. The file
    // is read in blocks (ProjectStream), or whole when the blocks leave it
    // aside: an error's message is always the whole reading's. `progress`
    // hears of the bytes read and may stop the reading (Cancelled).
    void Load(const std::string& path, Progress& progress = NoProgress());
    // Load in two steps: the reading, which touches no stored object and so
    // may run on a worker thread while the program goes on, and the taking
    // over, on the thread that owns the objects.
    LoadedProject Read(const std::string& path, Progress& progress = NoProgress()) const;
    void Take(LoadedProject& loaded);
    // The two readings apart, for tests and the fuzzer that compare them:
    // in blocks of `block` bytes (false, nothing changed, where Load would
    // read the file whole), and whole.
    bool LoadInBlocks(const std::string& path, size_t block);
    void LoadWhole(const std::string& path);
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
        PlainRowsReader readPlainRows = nullptr;
    };
    void Add(Section section);
    // Fresh objects for a load, one per section.
    std::vector<std::unique_ptr<TData>> NewObjects() const;
    bool ReadInBlocks(const std::string& path, size_t block,
                      std::vector<std::unique_ptr<TData>>& fresh, Progress& progress) const;
    void ReadWhole(const std::string& path, std::vector<std::unique_ptr<TData>>& fresh,
                   Progress& progress) const;
    void Take(std::vector<std::unique_ptr<TData>>& fresh);

    std::vector<Section> sections_;
};

}  // namespace nilara
