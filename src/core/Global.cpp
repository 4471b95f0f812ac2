#include "core/Global.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "core/TextGrid.h"

namespace nilara {

void TGlobal::StringToGridRow(std::string_view text, TextGrid& grid, int row, int startCol) {
    if (text.empty()) return;
    std::vector<std::string_view> cells;
    cells.reserve(text.size());
    AppendCharCells(text, cells);
    grid.SetCells(row, startCol, cells);
}

void TGlobal::AppendCharCells(std::string_view text, std::vector<std::string_view>& cells) {
    for (size_t i = 0; i < text.size(); ++i)
        cells.push_back(text[i] == '#' ? std::string_view() : text.substr(i, 1));
}

bool TGlobal::HasDefaultName() const {
    return BaseName(FileName) == msg::kDefaultFileName;
}

char DecimalSeparatorOfLocale(std::string_view name) {
    // Language (and, where it differs, country) codes whose numbers use a
    // decimal comma.
    static constexpr std::array<std::string_view, 52> kComma{
        "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el",    "es",    "et",    "eu",
        "fi", "fo", "fr", "gl", "hr", "hu", "hy", "id", "is", "it",    "ka",    "kk",    "ky",
        "lt", "lv", "mk", "mn", "nb", "nl", "nn", "no", "pl", "pt",    "ro",    "ru",    "sk",
        "sl", "sq", "sr", "sv", "tk", "tr", "uk", "uz", "vi", "en_ZA", "en_DK", "en_BE", "en_NL"};
    static constexpr std::array<std::string_view, 8> kPointCountries{
        "de_CH", "de_LI", "es_MX", "es_US", "es_PR", "es_DO", "es_GT", "it_CH"};
    const std::string_view locale = name.substr(0, name.find_first_of(".@"));
    const std::string_view language = locale.substr(0, locale.find('_'));
    for (auto country : kPointCountries)
        if (locale == country) return '.';
    for (auto code : kComma)
        if (locale == code || language == code) return ',';
    return '.';
}

char UserDecimalSeparator() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return DecimalSeparatorOfLocale(value);
    }
    return '.';
}

std::string_view BaseName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace nilara
