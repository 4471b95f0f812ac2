// One XML part of a workbook (a worksheet, shared strings, ODS content) read
// piece by piece through an XmlSplitter, so that neither the part nor a tree
// of it is ever held whole. An element longer than a row may be (an open
// comment, a row that never ends) is refused rather than held to the end.
#pragma once

#include <cstdint>
#include <string>

#include "import/CellGrid.h"

namespace nilara {

class XmlSplitter;
class ZipArchive;

// No spreadsheet program nests the runs or spans of a cell's text more than
// a few levels deep; a part that nests them deeper is refused.
inline constexpr int kMaxTextDepth = 100;

class XmlPart {
  public:
    XmlPart(const ZipArchive& zip, const std::string& path, std::string name, GridLimits limits);

    // Feeds the whole part to `splitter`. Throws ImportError.
    void Split(XmlSplitter& splitter);

    // Throws ImportError when cell text of `made` bytes and `copies` more of
    // `bytes` each comes to more than the part may make for the XML read so
    // far (GridLimits::CellTextFloor and CellTextPerXmlByte). Called before
    // a repeat is expanded, so a few hundred bytes never ask for gigabytes.
    void CheckCellText(uint64_t made, uint64_t copies, uint64_t bytes) const;

    // Throws ImportError when a cell's text is nested `depth` elements deep
    // past kMaxTextDepth (the readers walk cell text by recursion).
    void CheckDepth(int depth) const;

    const std::string& Path() const { return path_; }
    const std::string& Name() const { return name_; }

  private:
    const ZipArchive& zip_;
    std::string path_, name_;
    GridLimits limits_;
    uint64_t read_ = 0;  // bytes of XML
};

}  // namespace nilara
