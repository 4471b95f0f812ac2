#include "import/CellReader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/DelimitedReader.h"
#include "import/FixedWidthReader.h"
#include "import/ImportMessages.h"
#include "import/OdsReader.h"
#include "import/TextDecoding.h"
#include "import/XlsxReader.h"
#include "import/ZipArchive.h"

namespace nilara {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw IoError(FormatMessage(msg::kImportCannotOpen, {path, std::strerror(EISDIR)}));
    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw IoError(FormatMessage(msg::kImportCannotOpen, {path, std::strerror(errno)}));
    return file;
}

std::string ReadAll(std::FILE* file) {
    std::string bytes;
    struct stat st;
    if (fstat(fileno(file), &st) == 0 && st.st_size > 0)
        bytes.reserve(static_cast<size_t>(st.st_size));
    char chunk[1 << 16];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    return bytes;
}

bool EndsWithIgnoringCase(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != suffix[i]) return false;
    }
    return true;
}

ReadCellsResult ReadWorkbook(const std::string& path, const ImportOptions& options) {
    const ZipArchive zip(path, options.Zip);
    ReadCellsResult result;
    if (zip.Has("content.xml") && zip.Has("mimetype") &&
        zip.Read("mimetype").find("opendocument.spreadsheet") != std::string::npos) {
        result.Kind = InputKind::Ods;
        result.Cells = ReadOds(zip, path, options.Sheet, options.Grid);
    } else if (zip.Has("xl/workbook.xml") || zip.Has("_rels/.rels")) {
        result.Kind = InputKind::Xlsx;
        result.Cells = ReadXlsx(zip, path, options.Sheet, options.Grid);
    } else {
        throw ImportError(FormatMessage(msg::kImportZipNotWorkbook, path));
    }
    return result;
}

}  // namespace

ReadCellsResult ReadCells(const std::string& path, const ImportOptions& options) {
    std::string bytes;
    {
        File file = Open(path);
        bytes = ReadAll(file.get());
        if (std::ferror(file.get()))
            throw IoError(FormatMessage(msg::kImportCannotOpen, {path, std::strerror(errno)}));
    }
    if (bytes.empty()) throw ImportError(FormatMessage(msg::kImportEmptyFile, path));
    if (bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06")) {
        bytes.clear();
        bytes.shrink_to_fit();
        return ReadWorkbook(path, options);
    }
    if (bytes.starts_with("\xD0\xCF\x11\xE0"))
        throw ImportError(FormatMessage(msg::kImportEncrypted, path));
    for (const char* extension : {".xlsx", ".xlsm", ".ods", ".xls"})
        if (EndsWithIgnoringCase(path, extension))
            throw ImportError(FormatMessage(msg::kImportNameSaysSpreadsheet, {path, extension}));

    ReadCellsResult result;
    result.Encoding = options.Encoding.empty() ? DetectEncoding(bytes) : options.Encoding;
    if (!result.Encoding.starts_with("UTF-16") && bytes.find('\0') != std::string::npos)
        throw ImportError(FormatMessage(msg::kImportBinaryText, path));
    const std::string text = DecodeText(std::move(bytes), result.Encoding);
    if (options.Kind == Preset::Fixed) {
        if (!options.FixedName.Valid() || !options.FixedAnswers.Valid())
            throw ImportError(msg::kImportFixedNeedsRanges);
        result.Cells = ReadFixedWidth(text, options.FixedName, options.FixedAnswers, options.Grid);
    } else {
        result.Delimiter = options.Delimiter ? options.Delimiter : DetectDelimiter(text);
        result.Cells = ReadDelimited(text, result.Delimiter, options.Grid);
    }
    return result;
}

}  // namespace nilara
