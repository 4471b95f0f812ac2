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

class XmlPart {
  public:
    XmlPart(const ZipArchive& zip, const std::string& path, std::string name, GridLimits limits);

    // Feeds the whole part to `splitter`. Throws ImportError.
    void Split(XmlSplitter& splitter);

    const std::string& Path() const { return path_; }
    const std::string& Name() const { return name_; }

  private:
    const ZipArchive& zip_;
    std::string path_, name_;
    GridLimits limits_;
};

}  // namespace nilara
