// Helpers of the import tests: workbooks zipped at test time from small XML
// texts, the raw answer set as one comparable text, and the error of a
// failed import.
#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "import/Importer.h"
#include "storage/StorageTestSupport.h"

namespace nilara::testing_support {

inline std::string ImportData(const std::string& name) {
    return std::string(NILARA_TEST_DATA) + "/import/" + name;
}

using Parts = std::vector<std::pair<std::string, std::string>>;

// A ZIP archive holding `parts` (stored names and texts).
inline void WriteZip(const std::string& path, const Parts& parts) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) throw std::runtime_error("zip_open failed");
    for (const auto& [name, text] : parts) {
        zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip_file_add failed");
    }
    if (zip_close(zip) != 0) throw std::runtime_error("zip_close failed");
}

// A minimal workbook: one sheet (or several), the workbook's relationships
// and optionally shared strings. `sheetTarget` is the relationship's target
// as the workbook names it.
inline Parts XlsxParts(const std::string& sheetXml, const std::string& sharedXml = "",
                       const std::string& sheetTarget = "worksheets/sheet1.xml",
                       const std::string& sheetPart = "xl/worksheets/sheet1.xml") {
    Parts parts = {
        {"[Content_Types].xml",
         R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {"_rels/.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Nilai" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target=")" +
             sheetTarget + R"("/>)" +
             (sharedXml.empty()
                  ? std::string()
                  : R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)") +
             "</Relationships>"},
        {sheetPart, sheetXml},
    };
    if (!sharedXml.empty()) parts.push_back({"xl/sharedStrings.xml", sharedXml});
    return parts;
}

inline Parts OdsParts(const std::string& tablesXml) {
    return {
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"content.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>)" +
             tablesXml + "</office:spreadsheet></office:body></office:document-content>"},
    };
}

// "KEY|name:answers|name:answers..." of a raw answer set.
inline std::string RawText(const TDataMentah& raw) {
    std::string text = raw.Kunci;
    for (int i = 0; i < raw.Count(); ++i)
        text += "|" + std::string(raw.Items(i).Nama) + ":" + std::string(raw.Items(i).Jwb);
    return text;
}

// The message of a failed import of `path`, or "" when it succeeded.
inline std::string ImportErrorOf(const std::string& path, const ImportOptions& options = {}) {
    try {
        ImportFile(path, options);
    } catch (const ImportError& e) {
        return e.what();
    } catch (const NilaraError& e) {
        return std::string("other NilaraError: ") + e.what();
    }
    return "";
}

inline std::string ImportCellsError(const CellGrid& cells, const ImportOptions& options = {}) {
    try {
        ImportCells(cells, options);
    } catch (const ImportError& e) {
        return e.what();
    }
    return "";
}

}  // namespace nilara::testing_support
