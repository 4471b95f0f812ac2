#include "import/OdsReader.h"

#include <algorithm>
#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ImportMessages.h"
#include "import/TextJoin.h"
#include "import/XmlPart.h"
#include "import/XmlSplitter.h"

namespace nilara {

namespace {

constexpr unsigned kParse = pugi::parse_default | pugi::parse_ws_pcdata;

size_t Repeat(const pugi::xml_node& node, const char* attribute) {
    const long long n = node.attribute(attribute).as_llong(1);
    return n < 1 ? 1 : static_cast<size_t>(n);
}

void AppendParagraph(const pugi::xml_node& node, std::string& out, const XmlPart& part,
                     int depth = 1) {
    part.CheckDepth(depth);
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            const std::string_view name = child.name();
            if (name == "text:s") {
                const size_t spaces = Repeat(child, "text:c");
                part.CheckCellText(out.size(), spaces, 1);
                out.append(spaces, ' ');
            } else if (name == "text:tab") {
                out += '\t';
            } else if (name == "text:line-break") {
                out += '\n';
            } else if (name != "office:annotation") {
                AppendParagraph(child, out, part, depth + 1);
            }
        }
    }
}

std::string CellText(const pugi::xml_node& cell, const XmlPart& part) {
    std::string text;
    bool any = false;
    for (pugi::xml_node p : cell.children("text:p")) {
        if (any) text += '\n';
        AppendParagraph(p, text, part);
        any = true;
    }
    if (!any) text = cell.attribute("office:value").value();
    return text;
}

}  // namespace

CellGrid ReadOds(const ZipArchive& zip, const std::string& path, const std::string& sheet,
                 GridLimits limits) {
    CellGridBuilder grid(limits);
    std::string names;
    bool inSheet = false, found = false;
    XmlPart content(zip, path, "content.xml", limits);
    pugi::xml_document doc;
    const auto parse = [&](std::string_view fragment) {
        if (!doc.load_buffer(fragment.data(), fragment.size(), kParse))
            throw ImportError(FormatMessage(msg::kImportXmlBroken, {path, "content.xml", "row"}));
        return doc.first_child();
    };
    XmlSplitter splitter(
        {{"table:table", false}, {"table:table-row", true}, {"/table:table", false}},
        [&](size_t which, std::string_view fragment) {
            if (which == 0) {
                // The start tag, closed so that it parses alone.
                std::string tag(fragment);
                if (!tag.ends_with("/>")) {
                    tag.pop_back();
                    tag += "/>";
                }
                const std::string name = parse(tag).attribute("table:name").value();
                AppendJoined(names, name, ", ");
                if (!found && (sheet.empty() || name == sheet)) inSheet = found = true;
                return true;
            }
            if (which == 2) return !inSheet;  // the chosen table ends
            if (!inSheet) return true;
            const pugi::xml_node row = parse(fragment);
            const uint64_t before = grid.Stored();
            for (pugi::xml_node cell : row.children()) {
                const std::string_view name = cell.name();
                if (name != "table:table-cell" && name != "table:covered-table-cell") continue;
                const std::string text = CellText(cell, content);
                const size_t repeat = Repeat(cell, "table:number-columns-repeated");
                // Copies past the last column are the grid's to refuse.
                if (!text.empty())
                    content.CheckCellText(grid.Stored(), std::min(repeat, limits.MaxColumns),
                                          text.size() + 1);
                grid.AddRepeatedCell(text, repeat);
            }
            grid.EndRow();
            const size_t repeat = Repeat(row, "table:number-rows-repeated") - 1;
            content.CheckCellText(grid.Stored(), std::min(repeat, limits.MaxRows),
                                  grid.Stored() - before);
            grid.RepeatLastRow(repeat);
            return true;
        });
    content.Split(splitter);
    if (!found) {
        if (names.empty()) throw ImportError(FormatMessage(msg::kImportNoSheets, path));
        throw ImportError(FormatMessage(msg::kImportNoSheet, {sheet, names}));
    }
    return grid.Finish();
}

}  // namespace nilara
