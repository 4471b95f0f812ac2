#include "import/CellReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/Utf8Text.h"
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

constexpr size_t kPieceBytes = 1 << 20;

// Hands the file to `piece` a megabyte at a time.
void ForEachPiece(const std::string& path, const std::function<void(std::string_view)>& piece) {
    File file = Open(path);
    std::vector<char> buffer(kPieceBytes);
    size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0)
        piece(std::string_view(buffer.data(), got));
    if (std::ferror(file.get()))
        throw IoError(FormatMessage(msg::kImportCannotOpen, {path, std::strerror(errno)}));
}

bool NamesUtf8(const std::string& encoding) {
    std::string upper = encoding;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return encoding.empty() || upper == "UTF-8" || upper == "UTF8";
}

// The line of byte `offset` of the file, counted only when an error needs it.
long long LineAt(const std::string& path, size_t offset) {
    long long lines = 1;
    size_t seen = 0;
    ForEachPiece(path, [&](std::string_view piece) {
        if (seen >= offset) return;
        piece = piece.substr(0, std::min(piece.size(), offset - seen));
        lines += std::count(piece.begin(), piece.end(), '\n');
        seen += piece.size();
    });
    return lines;
}

// The common case: a UTF-8 file (so named, or nothing named and every byte
// valid UTF-8 without NUL bytes), checked and parsed in one pass piece by
// piece, so a large file is never held. Nothing when the bytes turn out not
// to be UTF-8, for the caller to decode the whole file instead; a file named
// UTF-8 that is not gets an error with the line. A parse error is only given
// once the rest of the file has been checked, so that bytes of another
// encoding still decide first.
std::optional<CellGrid> ReadUtf8Delimited(const std::string& path, const ImportOptions& options,
                                          char& delimiter, Progress& progress) {
    const bool named = !options.Encoding.empty();
    struct stat st;
    const double fileSize =
        stat(path.c_str(), &st) == 0 && st.st_size > 0 ? static_cast<double>(st.st_size) : 1.0;
    std::unique_ptr<DelimitedParser> parser;
    std::exception_ptr parseError;
    bool valid = true, first = true;
    std::string carry;  // a character cut by the end of a piece
    size_t offset = 0;  // of the piece's first byte in the file
    ForEachPiece(path, [&](std::string_view piece) {
        if (!valid) return;
        // The start (0) is the caller's to tell.
        if (offset > 0) progress.Done(static_cast<double>(offset) / fileSize);
        progress.CheckCancel();
        const size_t pieceOffset = offset;
        offset += piece.size();
        std::string joined;
        if (!carry.empty()) {
            joined = carry;
            joined.append(piece);
            piece = joined;
        }
        const size_t start = pieceOffset - carry.size();
        if (first) {
            first = false;
            if (piece.starts_with("\xFF\xFE") || piece.starts_with("\xFE\xFF")) {
                valid = false;  // UTF-16
                return;
            }
        }
        size_t bad = FindInvalidUtf8(piece);
        // A character cut by the end of the piece is checked with the next.
        if (bad != std::string_view::npos && piece.size() - bad < 4 &&
            static_cast<unsigned char>(piece[bad]) >= 0xC0) {
            carry.assign(piece.substr(bad));
            piece = piece.substr(0, bad);
            bad = FindInvalidUtf8(piece);
        } else {
            carry.clear();
        }
        if (bad != std::string_view::npos || piece.find('\0') != std::string_view::npos) {
            if (named && bad != std::string_view::npos)
                throw ImportError(FormatMessage(msg::kImportInvalidBytes,
                                                {"UTF-8", FormatInt(LineAt(path, start + bad))}));
            valid = false;
            return;
        }
        if (parseError) return;
        if (start == 0 && piece.starts_with("\xEF\xBB\xBF")) piece.remove_prefix(3);
        try {
            if (!parser) {
                delimiter = options.Delimiter ? options.Delimiter : DetectDelimiter(piece);
                parser = std::make_unique<DelimitedParser>(delimiter, options.Grid);
            }
            parser->Feed(piece);
        } catch (const ImportError&) {
            parseError = std::current_exception();
        }
    });
    if (valid && !carry.empty()) {
        if (named)
            throw ImportError(FormatMessage(msg::kImportInvalidBytes,
                                            {"UTF-8", FormatInt(LineAt(path, offset))}));
        valid = false;
    }
    if (!valid) return std::nullopt;
    if (parseError) std::rethrow_exception(parseError);
    if (!parser) return std::nullopt;  // an empty file
    return parser->Finish();
}

ReadCellsResult ReadWorkbook(const std::string& path, const ImportOptions& options,
                             Progress& progress) {
    ZipArchive zip(path, options.Zip);
    zip.TellProgress(progress);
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

ReadCellsResult ReadCells(const std::string& path, const ImportOptions& options,
                          Progress& progress) {
    std::string head;
    {
        File file = Open(path);
        head.resize(8);
        head.resize(std::fread(head.data(), 1, head.size(), file.get()));
    }
    if (head.empty()) throw ImportError(FormatMessage(msg::kImportEmptyFile, path));
    if (head.starts_with("PK\x03\x04") || head.starts_with("PK\x05\x06"))
        return ReadWorkbook(path, options, progress);
    if (head.starts_with("\xD0\xCF\x11\xE0"))
        throw ImportError(FormatMessage(msg::kImportEncrypted, path));
    for (const char* extension : {".xlsx", ".xlsm", ".ods", ".xls"})
        if (EndsWithIgnoringCase(path, extension))
            throw ImportError(FormatMessage(msg::kImportNameSaysSpreadsheet, {path, extension}));

    // Fixed-width ranges are checked before the file is read.
    if (options.Kind == Preset::Fixed) {
        const std::string problem = FixedRangesProblem(options.FixedName, options.FixedAnswers);
        if (!problem.empty()) throw ImportError(problem);
    }

    ReadCellsResult result;
    if (options.Kind != Preset::Fixed && NamesUtf8(options.Encoding)) {
        std::optional<CellGrid> cells =
            ReadUtf8Delimited(path, options, result.Delimiter, progress);
        if (cells) {
            result.Encoding = "UTF-8";
            result.Cells = std::move(*cells);
            return result;
        }
    }

    std::string bytes;
    {
        File file = Open(path);
        bytes = ReadAll(file.get());
    }
    result.Encoding = options.Encoding.empty() ? DetectEncoding(bytes) : options.Encoding;
    if (!result.Encoding.starts_with("UTF-16") && bytes.find('\0') != std::string::npos)
        throw ImportError(FormatMessage(msg::kImportBinaryText, path));
    const std::string text = DecodeText(std::move(bytes), result.Encoding);
    if (options.Kind == Preset::Fixed) {
        result.Cells = ReadFixedWidth(text, options.FixedName, options.FixedAnswers, options.Grid);
    } else {
        result.Delimiter = options.Delimiter ? options.Delimiter : DetectDelimiter(text);
        result.Cells = ReadDelimited(text, result.Delimiter, options.Grid);
    }
    return result;
}

}  // namespace nilara
