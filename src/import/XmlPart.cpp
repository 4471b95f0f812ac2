/*
 * Implements XmlPart. Split streams the part through the archive into a splitter, counting the
 * bytes read and refusing the part once the splitter holds more than a row may be. That running
 * count is the budget CheckCellText grows from, so cell text may grow only in step with the XML
 * actually read. CheckDepth bounds the recursion of the readers that walk cell text.
 */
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

void XmlPart::Split(XmlSplitter& splitter) {
    zip_.Stream(name_, [&](std::string_view chunk) {
        read_ += chunk.size();
        splitter.Feed(chunk);
        // Checked after each chunk, so the held text may pass MaxRowBytes by up to one chunk
        // before it is refused.
        if (splitter.Pending() > limits_.MaxRowBytes)
            throw ImportError(FormatMessage(
                msg::kImportXmlElementTooLong,
                {path_, name_, FormatInt(static_cast<long long>(limits_.MaxRowBytes))}));
    });
}

void XmlPart::CheckCellText(uint64_t made, uint64_t copies, uint64_t bytes) const {
    // The allowance grows with the XML read: after 1000 bytes it is CellTextFloor plus 1000 times
    // CellTextPerXmlByte.
    const uint64_t allowed = limits_.CellTextFloor + limits_.CellTextPerXmlByte * read_;
    uint64_t more, total;
    // An overflowing product or sum is refused like any total over the allowance.
    if (__builtin_mul_overflow(copies, bytes, &more) ||
        __builtin_add_overflow(made, more, &total) || total > allowed)
        throw ImportError(
            FormatMessage(msg::kImportCellTextTooLarge,
                          {path_, name_, FormatInt(static_cast<long long>(allowed))}));
}

void XmlPart::CheckDepth(int depth) const {
    if (depth > kMaxTextDepth)
        throw ImportError(
            FormatMessage(msg::kImportTextTooDeep, {path_, name_, FormatInt(kMaxTextDepth)}));
}

}  // namespace nilara
