#include "core/PetaKd.h"

#include <algorithm>
#include <map>

#include "core/Messages.h"
#include "core/NumberText.h"

namespace nilara {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(Trim(text));
    // A spreadsheet may start the file with a byte order mark.
    if (lower.rfind("\xEF\xBB\xBF", 0) == 0) lower.erase(0, 3);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string_view CellOf(const std::vector<std::string>& record, int col) {
    return col >= 0 && static_cast<size_t>(col) < record.size()
               ? Trim(record[static_cast<size_t>(col)])
               : std::string_view();
}

}  // namespace

TPetaKd::TPetaKd() {
    // After the option texts: a new section comes after the older ones.
    OrderNumber = 5;
}

void TPetaKd::Reset() {
    Baris.clear();
    Kkm = kDefaultKkm;
}

std::unique_ptr<TData> TPetaKd::NewEmpty() const {
    return std::make_unique<TPetaKd>();
}

void TPetaKd::TakeFrom(TData& loaded) {
    auto& map = dynamic_cast<TPetaKd&>(loaded);
    Baris = std::move(map.Baris);
    Kkm = map.Kkm;
    modified_ = false;
}

std::vector<KdItem> KdItemsFromRecords(const std::vector<std::vector<std::string>>& records,
                                       int items) {
    int itemCol = -1, codeCol = -1, nameCol = -1;
    if (!records.empty()) {
        const auto& header = records.front();
        for (size_t c = 0; c < header.size(); ++c) {
            const std::string caption = Lower(header[c]);
            int* col = caption == "butir" || caption == "item"  ? &itemCol
                       : caption == "kd"                        ? &codeCol
                       : caption == "nama" || caption == "name" ? &nameCol
                                                                : nullptr;
            if (col && *col < 0) *col = static_cast<int>(c);
        }
    }
    if (itemCol < 0 || codeCol < 0) throw InputError(msg::kKdNoHeader);

    std::vector<KdItem> rows;
    std::vector<size_t> rowOfItem(static_cast<size_t>(std::max(items, 0)) + 1, 0);
    std::map<std::string, std::pair<std::string, size_t>, std::less<>> names;
    for (size_t r = 1; r < records.size(); ++r) {
        const auto& record = records[r];
        const std::string line = FormatInt(static_cast<long long>(r + 1));
        if (std::all_of(record.begin(), record.end(),
                        [](const std::string& cell) { return Trim(cell).empty(); }))
            continue;
        const std::string_view itemText = CellOf(record, itemCol);
        int item = 0;
        if (!ParseInt(itemText, item) || item < 1 || item > items)
            throw InputError(FormatMessage(msg::kKdBadItem, {line, itemText, FormatInt(items)}));
        size_t& first = rowOfItem[static_cast<size_t>(item)];
        if (first)
            throw InputError(
                FormatMessage(msg::kKdItemTwice,
                              {line, FormatInt(item), FormatInt(static_cast<long long>(first))}));
        first = r + 1;
        const std::string code(CellOf(record, codeCol));
        if (code.empty()) throw InputError(FormatMessage(msg::kKdNoCode, line));
        std::string name(CellOf(record, nameCol));
        auto known = names.find(code);
        if (known == names.end()) {
            names.emplace(code, std::make_pair(name, r + 1));
        } else if (name.empty()) {
            name = known->second.first;  // a KD is named once, on any of its rows
        } else if (known->second.first.empty()) {
            known->second = {name, r + 1};
        } else if (name != known->second.first) {
            throw InputError(FormatMessage(
                msg::kKdNameTwice, {line, code, known->second.first,
                                    FormatInt(static_cast<long long>(known->second.second))}));
        }
        rows.push_back(KdItem{item, code, std::move(name)});
    }
    // Every row of a KD carries its one name.
    for (KdItem& row : rows) row.Nama = names.find(row.Kode)->second.first;
    return rows;
}

std::vector<KdGroup> GroupByKd(const std::vector<KdItem>& rows) {
    std::vector<KdGroup> groups;
    std::map<std::string_view, size_t, std::less<>> index;
    for (const KdItem& row : rows) {
        auto [at, added] = index.emplace(row.Kode, groups.size());
        if (added) groups.push_back(KdGroup{row.Kode, row.Nama, {}});
        groups[at->second].Butir.push_back(row.Butir);
    }
    for (KdGroup& group : groups) std::sort(group.Butir.begin(), group.Butir.end());
    return groups;
}

double ParseKkm(std::string_view text) {
    long double value = 0;
    if (!ParseDecimal(Trim(text), value) || value < 0 || value > 100)
        throw InputError(FormatMessage(msg::kKkmOutOfRange, text));
    return static_cast<double>(value);
}

double ParseTypedKkm(std::string_view text) {
    std::string point(text);
    std::replace(point.begin(), point.end(), ',', '.');
    try {
        return ParseKkm(point);
    } catch (const InputError&) {
        throw InputError(FormatMessage(msg::kKkmOutOfRange, text));
    }
}

}  // namespace nilara
