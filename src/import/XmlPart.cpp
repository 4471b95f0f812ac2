#include "import/XmlPart.h"

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ImportMessages.h"
#include "import/XmlSplitter.h"
#include "import/ZipArchive.h"

namespace nilara {

XmlPart::XmlPart(const ZipArchive& zip, const std::string& path, std::string name,
                 GridLimits limits)
    : zip_(zip), path_(path), name_(std::move(name)), limits_(limits) {}

void XmlPart::Split(XmlSplitter& splitter) const {
    zip_.Stream(name_, [&](std::string_view chunk) {
        splitter.Feed(chunk);
        if (splitter.Pending() > limits_.MaxRowBytes)
            throw ImportError(FormatMessage(
                msg::kImportXmlElementTooLong,
                {path_, name_, FormatInt(static_cast<long long>(limits_.MaxRowBytes))}));
    });
}

void XmlPart::CheckDepth(int depth) const {
    if (depth > kMaxTextDepth)
        throw ImportError(
            FormatMessage(msg::kImportTextTooDeep, {path_, name_, FormatInt(kMaxTextDepth)}));
}

}  // namespace nilara
