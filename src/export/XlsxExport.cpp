#include "export/XlsxExport.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/TextGrid.h"
#include "core/Utf8Text.h"
#include "export/ExportMessages.h"
#include "storage/ReplaceFile.h"

namespace nilara {

namespace {

constexpr size_t kSheetNameChars = 31;
constexpr double kMaxColumnWidth = 60;
// The most text one cell holds, in Excel's characters (UTF-16 units).
constexpr size_t kCellChars = 32767;

// Cuts valid UTF-8 `text` to what one cell holds (a character beyond U+FFFF
// counts twice, as in Excel); true when it was cut.
bool CutToCell(std::string& text) {
    if (text.size() <= kCellChars) return false;  // never more units than bytes
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t length = std::max<size_t>(DecodeUtf8(text, i, cp), 1);
        units += cp > 0xFFFF ? 2 : 1;
        if (units > kCellChars) {
            text.resize(i);
            return true;
        }
        i += length;
    }
    return false;
}

// The cells cut to fit, for the warning: how many, and where the first is.
struct CutCells {
    int count = 0;
    std::string sheet;
    int row = 0;  // 1-based, as the spreadsheet shows it
};

// libxlsxwriter writes numbers and column widths with printf, which follows
// the locale: under our users' desktops (whose locale Qt's QApplication puts
// in force) "0.472" became "0,472", which spreadsheet programs refuse. While
// it exists, this thread alone formats in the C locale.
class CLocaleForThisThread {
  public:
    CLocaleForThisThread() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))) {
        if (c_ == static_cast<locale_t>(0))
            throw IoError(FormatMessage(msg::kCannotMakeWorkbook, std::strerror(errno)));
        previous_ = uselocale(c_);
    }
    ~CLocaleForThisThread() {
        uselocale(previous_);
        freelocale(c_);
    }
    CLocaleForThisThread(const CLocaleForThisThread&) = delete;
    CLocaleForThisThread& operator=(const CLocaleForThisThread&) = delete;

  private:
    locale_t c_;
    locale_t previous_;
};

void Check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw IoError(FormatMessage(msg::kCannotMakeWorkbook, lxw_strerror(error)));
}

// One number format per count of decimals, made when first needed.
class NumberFormats {
  public:
    explicit NumberFormats(lxw_workbook* book) : book_(book) {}
    lxw_format* For(int decimals, bool bold) {
        lxw_format*& format = formats_[{decimals, bold}];
        if (!format) {
            format = workbook_add_format(book_);
            std::string pattern = "0";
            if (decimals > 0) pattern.append(1, '.').append(static_cast<size_t>(decimals), '0');
            format_set_num_format(format, pattern.c_str());
            if (bold) format_set_bold(format);
        }
        return format;
    }

  private:
    lxw_workbook* book_;
    std::map<std::pair<int, bool>, lxw_format*> formats_;
};

// Tells `progress` every few thousand rows how far the whole workbook got,
// and stops there when asked.
class RowsWritten {
  public:
    RowsWritten(Progress& progress, size_t total) : progress_(progress), total_(total) {}
    void Row() {
        if (++done_ % 4096 != 0) return;
        progress_.Done(static_cast<double>(done_) / static_cast<double>(total_));
        progress_.CheckCancel();
    }

  private:
    Progress& progress_;
    size_t total_;
    size_t done_ = 0;
};

void WriteSheet(lxw_workbook* book, NumberFormats& numbers, lxw_format* bold,
                const std::string& name, const WorkbookSheet& table, CutCells& cut,
                RowsWritten& written) {
    const TextGrid& grid = *table.grid;
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
    if (!sheet) Check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    std::vector<size_t> widths(grid.ColCount(), 0);
    std::vector<std::string_view> cells;
    std::string text;
    for (int row = 0; row < grid.RowCount(); ++row) {
        written.Row();
        const bool header =
            row < grid.FixedRows() ||
            std::find(table.boldRows.begin(), table.boldRows.end(), row) != table.boldRows.end();
        grid.RowCells(row, cells);
        for (size_t col = 0; col < cells.size(); ++col) {
            widths[col] = std::max(widths[col], CharCount(cells[col]));
            if (cells[col].empty()) continue;
            const auto r = static_cast<lxw_row_t>(row);
            const auto c = static_cast<lxw_col_t>(col);
            std::optional<ShownNumber> number;
            if (table.typed) number = table.typed(static_cast<int>(col), row);
            if (number) {
                lxw_format* format = number->decimals >= 0 ? numbers.For(number->decimals, header)
                                     : header              ? bold
                                                           : nullptr;
                Check(worksheet_write_number(sheet, r, c, number->value, format));
            } else {
                text = XmlCharsOnly(Trim(cells[col]));
                if (CutToCell(text) && cut.count++ == 0) {
                    cut.sheet = name;
                    cut.row = row + 1;
                }
                Check(worksheet_write_string(sheet, r, c, text.c_str(), header ? bold : nullptr));
            }
        }
    }
    for (size_t col = 0; col < widths.size(); ++col) {
        const double width = std::min(static_cast<double>(widths[col]) + 2, kMaxColumnWidth);
        Check(worksheet_set_column(sheet, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                   width, nullptr));
    }
    if (grid.FixedRows() > 0) worksheet_freeze_panes(sheet, grid.FixedRows(), 0);
}

}  // namespace

std::string SheetName(std::string_view wanted, const std::vector<std::string>& taken) {
    std::string base;
    size_t chars = 0;
    for (size_t i = 0; i < wanted.size();) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(wanted, i, cp);
        if (length == 0) {
            ++i;
            continue;
        }
        if (chars == kSheetNameChars) break;
        const std::string_view one = wanted.substr(i, length);
        base += one.find_first_of("[]:*?/\\") == std::string_view::npos ? one : "_";
        ++chars;
        i += length;
    }
    if (base.empty()) base = "Tabel";
    const auto free = [&](const std::string& name) {
        return std::none_of(taken.begin(), taken.end(), [&](const std::string& other) {
            return lxw_strcasecmp(other.c_str(), name.c_str()) == 0;
        });
    };
    for (int n = 2; !free(base); ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        std::string cut;
        size_t kept = 0;
        for (size_t i = 0; i < base.size() && kept + CharCount(suffix) < kSheetNameChars;) {
            char32_t cp = 0;
            const size_t length = std::max<size_t>(DecodeUtf8(base, i, cp), 1);
            cut.append(base, i, length);
            ++kept;
            i += length;
        }
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        if (free(cut + suffix)) return cut + suffix;
    }
    return base;
}

std::string SaveWorkbook(const std::vector<WorkbookSheet>& sheets, const std::string& path,
                         Progress& progress) {
    // The target is checked before the work; the workbook is made in the
    // target's folder as a file without a name, so that a kill leaves nothing
    // behind, and takes the target's name only once it is complete.
    ReplaceFile target(path);
    CutCells cut;
    {
        const CLocaleForThisThread cLocale;
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;  // rows go straight out, whatever the size
        options.use_zip64 = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(target.StagedPath().c_str(), &options);
        if (!book) Check(LXW_ERROR_CREATING_TMPFILE);
        // Freed without being written when anything below fails or is
        // stopped: writing the sheets out would only cost the time of a
        // whole workbook for a file that is thrown away.
        std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> closer(book, lxw_workbook_free);
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        NumberFormats numbers(book);
        std::vector<std::string> names;
        size_t rows = 0;
        for (const WorkbookSheet& sheet : sheets)
            rows += static_cast<size_t>(sheet.grid->RowCount());
        RowsWritten written(progress, std::max<size_t>(rows, 1));
        for (const WorkbookSheet& sheet : sheets) {
            names.push_back(SheetName(sheet.name, names));
            progress.Stage(FormatMessage(
                msg::kMenulisLembar, {names.back(), FormatInt(static_cast<long long>(names.size())),
                                      FormatInt(static_cast<long long>(sheets.size()))}));
            progress.CheckCancel();
            WriteSheet(book, numbers, bold, names.back(), sheet, cut, written);
        }
        errno = 0;
        const lxw_error closed = workbook_close(closer.release());
        // Writing the file itself failed (a full disk): the system's reason,
        // as for every other file, rather than the zip library's.
        if (closed >= LXW_ERROR_CREATING_XLSX_FILE && closed <= LXW_ERROR_ZIP_CLOSE && errno != 0)
            target.Commit(errno);
        Check(closed);
    }
    progress.CheckCancel();  // the last chance to keep the old file
    target.Commit();
    progress.Done(1);
    if (cut.count == 0) return {};
    return FormatMessage(msg::kCellsCut,
                         {FormatInt(cut.count), FormatInt(static_cast<long long>(kCellChars)),
                          cut.sheet, FormatInt(cut.row)});
}

}  // namespace nilara
