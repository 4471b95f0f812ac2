/*
 * Reads the cells of one worksheet of an XLSX package into a CellGrid. ReadXlsx finds the workbook
 * part through the package's root relationships, lists the workbook's sheets and picks the
 * requested one or the first, then finds that sheet's part and the shared-strings part among the
 * workbook's relationships. The shared strings are streamed and packed into one buffer before the
 * sheet is read, because cells refer to them by index. The sheet is then streamed through an
 * XmlSplitter that hands each row element to SheetRows, which parses that row alone and adds its
 * cells to a CellGridBuilder. Every failure is thrown as an ImportError naming the archive path
 * and the part.
 */
#include "import/XlsxReader.h"

#include <algorithm>
#include <cstdint>
#include <pugixml.hpp>
#include <vector>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ColumnRef.h"
#include "import/ImportMessages.h"
#include "import/TextJoin.h"
#include "import/XmlPart.h"
#include "import/XmlSplitter.h"
#include "import/ZipArchive.h"

namespace nilara {

namespace {

// Compares local names only, so a prefixed "x:c" answers to "c".
bool Named(const pugi::xml_node& node, std::string_view local) {
    return LocalName(node.name()) == local;
}

// The first child element with that local name, or a null node when there is none; pugixml gives
// an empty child_value for a null node, so a cell without <v> reads as "".
pugi::xml_node Child(const pugi::xml_node& node, std::string_view local) {
    for (pugi::xml_node child : node.children())
        if (Named(child, local)) return child;
    return {};
}

// An attribute by its local name ("r:id" answers to "id").
pugi::xml_attribute Attribute(const pugi::xml_node& node, std::string_view local) {
    for (pugi::xml_attribute a : node.attributes())
        if (LocalName(a.name()) == local) return a;
    return {};
}

// The text of a string item: every <t> below it except the phonetic runs.
void AppendRunText(const pugi::xml_node& node, std::string& out, const XmlPart& part,
                   int depth = 1) {
    // The string item itself is depth 1 and each nested element adds one, so the recursion below
    // is bounded by kMaxTextDepth.
    part.CheckDepth(depth);
    for (pugi::xml_node child : node.children()) {
        // Text and whitespace between elements is skipped: only text inside <t> counts, and a
        // phonetic run is dropped with everything under it.
        if (child.type() != pugi::node_element) continue;
        if (Named(child, "t"))
            out += child.child_value();
        else if (!Named(child, "rPh"))
            AppendRunText(child, out, part, depth + 1);
    }
}

// Reads the whole part, within ZipLimits::MaxWholePart, and builds a tree of it; this is used only
// for the small workbook and relationship parts.
pugi::xml_document Parse(const ZipArchive& zip, const std::string& path, const std::string& part) {
    const std::string text = zip.Read(part);
    pugi::xml_document doc;
    const auto result = doc.load_buffer(text.data(), text.size());
    if (!result)
        throw ImportError(FormatMessage(msg::kImportXmlBroken, {path, part, result.description()}));
    return doc;
}

// "xl/workbook.xml" gives "xl/"; a name with no slash, or "", gives "".
std::string Folder(const std::string& part) {
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? "" : part.substr(0, slash + 1);
}

// A relationship's target as a part name: "/xl/x.xml" from the root, else
// relative to the source's folder, with "." and ".." resolved.
std::string Resolve(const std::string& sourceFolder, std::string target) {
    // Example: folder "xl/" with "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml"; folder
    // "xl/worksheets/" with "../media/a.png" gives "xl/media/a.png".
    std::string joined = target.starts_with('/') ? target.substr(1) : sourceFolder + target;
    std::vector<std::string> segments;
    size_t start = 0;
    // The "<=" also takes the text after the last slash, or the whole string when there is none;
    // start then passes the end.
    while (start <= joined.size()) {
        size_t slash = joined.find('/', start);
        if (slash == std::string::npos) slash = joined.size();
        const std::string segment = joined.substr(start, slash - start);
        // A ".." at the root has nothing to drop and is ignored, so a target never climbs above
        // the archive's root.
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string part;
    for (const auto& s : segments) AppendJoined(part, s, "/");
    return part;
}

struct Relationship {
    std::string Id, Type, Part;
};

std::vector<Relationship> Relationships(const ZipArchive& zip, const std::string& path,
                                        const std::string& source) {
    const std::string folder = Folder(source);
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; the source "" gives "_rels/.rels", the
    // package's own relationships.
    const std::string relsPart = folder + "_rels/" + source.substr(folder.size()) + ".rels";
    std::vector<Relationship> rels;
    // A part without a relationships part has no relationships; that is not an error.
    if (!zip.Has(relsPart)) return rels;
    const pugi::xml_document doc = Parse(zip, path, relsPart);
    for (pugi::xml_node rel : doc.document_element().children()) {
        if (!Named(rel, "Relationship")) continue;
        // External targets point outside the archive, so they are never resolved as parts.
        if (std::string_view(rel.attribute("TargetMode").value()) == "External") continue;
        rels.push_back({rel.attribute("Id").value(), rel.attribute("Type").value(),
                        Resolve(folder, rel.attribute("Target").value())});
    }
    return rels;
}

std::string WorkbookPart(const ZipArchive& zip, const std::string& path) {
    // The workbook is the root relationship whose type ends in "/officeDocument"; when there is
    // none, or no root relationships at all, the usual name is tried.
    for (const auto& rel : Relationships(zip, path, ""))
        if (rel.Type.ends_with("/officeDocument")) return rel.Part;
    return "xl/workbook.xml";
}

// The workbook's shared strings packed in one buffer: a sheet of a hundred
// thousand names costs their bytes, not a string object each. The part is
// read piece by piece and parsed a batch of string items at a time, so that
// millions of strings never become a document tree; their number and their
// bytes are bounded by the limits.
class SharedStrings {
  public:
    // An empty table, kept when the workbook has no shared-strings part; an "s" cell then fails
    // Value's index check.
    SharedStrings() = default;
    SharedStrings(const ZipArchive& zip, const std::string& path, const std::string& part,
                  GridLimits limits) {
        XmlPart xml(zip, path, part, limits);
        // 32-bit offsets: half the cost of each of millions of empty strings.
        const uint64_t maxBytes = std::min<uint64_t>(limits.MaxSharedTextBytes, UINT32_MAX);
        std::string batch, text;
        size_t items = 0;
        // Parses the collected <si> fragments as one fragment document, which may have many roots;
        // called on each full batch and once more at the end.
        const auto parse = [&] {
            if (batch.empty()) return;
            pugi::xml_document doc;
            const auto result = doc.load_buffer(batch.data(), batch.size(),
                                                pugi::parse_default | pugi::parse_fragment);
            if (!result)
                throw ImportError(
                    FormatMessage(msg::kImportXmlBroken, {path, part, result.description()}));
            // Fragments arrive in document order, so the i-th child here becomes index i, the
            // number an "s" cell gives.
            for (pugi::xml_node si : doc.children()) {
                text.clear();
                AppendRunText(si, text, xml);
                // The check comes before the append, so bytes_ never grows past maxBytes.
                if (bytes_.size() + text.size() > maxBytes)
                    throw ImportError(
                        FormatMessage(msg::kImportSharedTextTooLarge,
                                      {path, part, FormatInt(static_cast<long long>(maxBytes))}));
                bytes_.append(text);
                // ends_ holds the end offset of each item; item i starts where item i - 1 ends.
                ends_.push_back(static_cast<uint32_t>(bytes_.size()));
            }
            batch.clear();
        };
        XmlSplitter splitter(
            [](std::string_view root) {
                // Each whole <si> element, under the root's prefix, is one string item.
                return std::vector<XmlSplitter::Watch>{{std::string(Prefix(root)) + "si", true}};
            },
            [&](size_t, std::string_view item) {
                // Items are counted as they arrive, before parsing, so a part with too many is
                // refused without building their trees.
                if (++items > limits.MaxSharedStrings)
                    throw ImportError(FormatMessage(
                        msg::kImportTooManySharedStrings,
                        {path, part, FormatInt(static_cast<long long>(limits.MaxSharedStrings))}));
                batch.append(item);
                // Batches of about 1 MiB keep each parsed tree small; the last, smaller batch is
                // parsed after Split.
                if (batch.size() >= kBatchBytes) parse();
                return true;
            });
        xml.Split(splitter);
        parse();
        // Releases the slack left by growth, since the table lives as long as the sheet is read.
        bytes_.shrink_to_fit();
        ends_.shrink_to_fit();
    }
    size_t size() const { return ends_.size(); }
    std::string_view operator[](size_t i) const {
        // Example: ends_ {3, 3, 8} makes item 0 bytes 0..3, item 1 empty and item 2 bytes 3..8. No
        // bounds check is made here; Value checks the index against size() first.
        const size_t start = i ? ends_[i - 1] : 0;
        return std::string_view(bytes_).substr(start, ends_[i] - start);
    }

  private:
    static constexpr size_t kBatchBytes = 1 << 20;
    std::string bytes_;
    std::vector<uint32_t> ends_;
};

// Turns row fragments, one at a time, into grid cells. It keeps references to the part and the
// shared strings, so both must outlive it.
class SheetRows {
  public:
    SheetRows(const XmlPart& part, const SharedStrings& strings, GridLimits limits)
        : part_(part), strings_(strings), grid_(limits) {}

    void Row(std::string_view fragment) {
        pugi::xml_document doc;
        if (!doc.load_buffer(fragment.data(), fragment.size()))
            throw ImportError(FormatMessage(msg::kImportXmlBroken, {part_.Path(), "sheet", "row"}));
        const pugi::xml_node row = doc.first_child();
        // "r" is 1-based; the builder gets the 0-based row. A missing or non-positive number
        // leaves the builder where it stands.
        const long long number = row.attribute("r").as_llong(0);
        if (number > 0) grid_.SkipToRow(static_cast<size_t>(number - 1));
        for (pugi::xml_node c : row.children()) {
            if (!Named(c, "c")) continue;
            const char* ref = c.attribute("r").value();
            // A cell without a reference is added where the builder stands; one with a reference
            // moves to its column first.
            if (*ref) {
                const auto column = ColumnOfReference(ref);
                if (!column)
                    throw ImportError(FormatMessage(msg::kImportBadColumn, std::string(ref)));
                grid_.SkipToColumn(*column);
            }
            const std::string_view value = Value(c, ref);
            // A shared string may be used again and again.
            part_.CheckCellText(grid_.Stored(), 1, value.size() + 1);
            grid_.AddCell(value);
        }
        grid_.EndRow();
    }

    CellGrid Finish() { return grid_.Finish(); }

  private:
    // Valid until the next call.
    std::string_view Value(const pugi::xml_node& c, const char* ref) {
        const std::string_view type = c.attribute("t").value();
        // Numbers, booleans and formula results are the text of <v>.
        const char* v = Child(c, "v").child_value();
        if (type == "s") {
            int index = -1;
            // A negative or out-of-range index is refused, which also covers every "s" cell when
            // the workbook has no shared strings.
            if (!ParseInt(v, index) || index < 0 || static_cast<size_t>(index) >= strings_.size())
                throw ImportError(FormatMessage(msg::kImportBadSharedString,
                                                {part_.Path(), std::string(ref), std::string(v)}));
            // A view into the shared strings' buffer, valid as long as that table is.
            return strings_[static_cast<size_t>(index)];
        }
        if (type == "inlineStr") {
            inline_.clear();
            AppendRunText(Child(c, "is"), inline_, part_);
            // A view into inline_, overwritten by the next inline cell; hence "valid until the
            // next call".
            return inline_;
        }
        // Only "1" reads as TRUE; any other text, or none, reads as FALSE.
        if (type == "b") return std::string_view(v) == "1" ? "TRUE" : "FALSE";
        // Any other type is returned as the raw text of <v>, which points into the row's parsed
        // document and so lives only as long as Row's call does.
        return v;
    }

    const XmlPart& part_;
    const SharedStrings& strings_;
    std::string inline_;  // the text of an inline string cell
    CellGridBuilder grid_;
};

}  // namespace

CellGrid ReadXlsx(const ZipArchive& zip, const std::string& path, const std::string& sheet,
                  GridLimits limits) {
    const std::string workbookPart = WorkbookPart(zip, path);
    const pugi::xml_document workbook = Parse(zip, path, workbookPart);
    const std::vector<Relationship> rels = Relationships(zip, path, workbookPart);

    // Every sheet name is collected for the message when the requested one is not found.
    std::string sheetId, names;
    for (pugi::xml_node s : Child(workbook.document_element(), "sheets").children()) {
        if (!Named(s, "sheet")) continue;
        const std::string name = s.attribute("name").value();
        AppendJoined(names, name, ", ");
        // The first match wins; an empty `sheet` matches the first sheet. The id is read by local
        // name because it is written "r:id".
        if (sheetId.empty() && (sheet.empty() || name == sheet))
            sheetId = Attribute(s, "id").value();
    }
    if (names.empty()) throw ImportError(FormatMessage(msg::kImportNoSheets, path));
    if (sheetId.empty()) throw ImportError(FormatMessage(msg::kImportNoSheet, {sheet, names}));

    std::string sheetPart;
    SharedStrings strings;
    // One pass finds both; when several shared-strings relationships point at existing parts, the
    // last one read is kept.
    for (const auto& rel : rels) {
        if (rel.Id == sheetId) sheetPart = rel.Part;
        // A shared-strings relationship whose part is absent is passed over rather than refused.
        if (rel.Type.ends_with("/sharedStrings") && zip.Has(rel.Part))
            strings = SharedStrings(zip, path, rel.Part, limits);
    }
    if (sheetPart.empty())
        throw ImportError(FormatMessage(msg::kImportPartMissing, {path, sheetId}));

    // The shared strings are complete before the sheet is streamed, since any row may refer to any
    // index.
    XmlPart sheetXml(zip, path, sheetPart, limits);
    SheetRows rows(sheetXml, strings, limits);
    // The row element's name carries the document's prefix ("row", "x:row").
    XmlSplitter splitter(
        [](std::string_view root) {
            return std::vector<XmlSplitter::Watch>{{std::string(Prefix(root)) + "row", true}};
        },
        [&](size_t, std::string_view fragment) {
            rows.Row(fragment);
            return true;
        });
    sheetXml.Split(splitter);
    return rows.Finish();
}

}  // namespace nilara
