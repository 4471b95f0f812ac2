#include "core/FormMap.h"

#include <algorithm>

#include "core/Limits.h"
#include "core/Messages.h"
#include "core/NumberText.h"

namespace nilara {

namespace {

// More problems than this would only bury the first ones: the rest are counted.
constexpr size_t kMaxProblems = 30;

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Folded(std::string_view text) {
    std::string folded(Trim(text));
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return folded;
}

std::string Int(long long value) {
    return FormatInt(value);
}

// The opsi in lower case when it is a permutation of the first letters
// (at most five), else nothing.
bool OptionOrder(std::string_view opsi, std::string& order) {
    order.clear();
    if (opsi.size() > 5) return false;
    for (char c : opsi) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        if (lower < 'a' || lower >= static_cast<char>('a' + opsi.size()) ||
            order.find(lower) != std::string::npos)
            return false;
        order += lower;
    }
    return true;
}

struct Entry {
    int Nomor = 0, Induk = 0;
    std::string Opsi;  // trimmed, as written
};

struct Pending {
    std::string Paket, Key;
    std::vector<Entry> Entries;
};

// Maps one letter through `to` (the master letter of each paket letter), or
// `from` back; anything else stays.
char Through(char c, const std::string& to, bool back) {
    const bool upper = c >= 'A' && c <= 'Z';
    const char lower = upper ? static_cast<char>(c + 32) : c;
    if (lower < 'a' || lower > 'z') return c;
    char mapped = lower;
    if (!back) {
        const size_t at = static_cast<size_t>(lower - 'a');
        if (at < to.size()) mapped = to[at];
    } else {
        const size_t at = to.find(lower);
        if (at != std::string::npos) mapped = static_cast<char>('a' + at);
    }
    return upper ? static_cast<char>(mapped - 32) : mapped;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

FormMapError::FormMapError(std::vector<std::string> problems)
    : ImportError(Joined(problems)), Problems(std::move(problems)) {}

FormMap FormMap::FromRows(const std::vector<FormMapRow>& rows) {
    std::vector<std::string> problems;
    std::vector<Pending> pending;
    int items = 0;
    for (const FormMapRow& row : rows) {
        const std::string_view paket = Trim(row.Paket), nomorText = Trim(row.Nomor),
                               indukText = Trim(row.Induk);
        if (paket.empty()) {
            problems.push_back(FormatMessage(msg::kPetaPaketKodeKosong, Int(row.Line)));
            continue;
        }
        Entry entry;
        if (!ParseInt(nomorText, entry.Nomor) || entry.Nomor < 1 || entry.Nomor > kMaxJumButir) {
            problems.push_back(FormatMessage(msg::kPetaPaketNomor,
                                             {Int(row.Line), paket, nomorText, Int(kMaxJumButir)}));
            continue;
        }
        if (!ParseInt(indukText, entry.Induk) || entry.Induk < 1 || entry.Induk > kMaxJumButir) {
            problems.push_back(FormatMessage(msg::kPetaPaketInduk, {Int(row.Line), paket, nomorText,
                                                                    indukText, Int(kMaxJumButir)}));
            continue;
        }
        entry.Opsi = std::string(Trim(row.Opsi));
        items = std::max(items, entry.Induk);
        const std::string key = Folded(paket);
        auto form = std::ranges::find(pending, key, &Pending::Key);
        if (form == pending.end())
            form = pending.insert(pending.end(), {std::string(paket), key, {}});
        form->Entries.push_back(std::move(entry));
    }
    if (rows.empty()) problems.push_back(msg::kPetaPaketKosong);
    if (pending.size() > static_cast<size_t>(kMaxPakets)) {
        problems.push_back(FormatMessage(msg::kPetaPaketTerlaluBanyak, Int(kMaxPakets)));
        pending.resize(static_cast<size_t>(kMaxPakets));
    }

    FormMap map;
    map.items_ = items;
    std::string order;
    for (const Pending& p : pending) {
        Form form{p.Paket, std::vector<FormSlot>(static_cast<size_t>(items))};
        std::vector<int> placedAt(static_cast<size_t>(items) + 1, 0);
        for (const Entry& e : p.Entries) {
            int& placed = placedAt[static_cast<size_t>(e.Induk)];
            if (placed) {
                problems.push_back(FormatMessage(
                    msg::kPetaPaketIndukGanda, {p.Paket, Int(e.Induk), Int(placed), Int(e.Nomor)}));
                continue;
            }
            if (e.Nomor > items) {
                placed = e.Nomor;
                problems.push_back(FormatMessage(
                    msg::kPetaPaketNomorLebih, {p.Paket, Int(e.Nomor), Int(e.Induk), Int(items)}));
                continue;
            }
            FormSlot& slot = form.Slots[static_cast<size_t>(e.Nomor - 1)];
            if (slot.Item) {
                problems.push_back(
                    FormatMessage(msg::kPetaPaketNomorGanda,
                                  {p.Paket, Int(e.Nomor), Int(slot.Item), Int(e.Induk)}));
                continue;
            }
            placed = e.Nomor;
            slot.Item = e.Induk;
            if (!OptionOrder(e.Opsi, order)) {
                const char last =
                    static_cast<char>('A' + std::clamp<size_t>(e.Opsi.size(), 1, 5) - 1);
                problems.push_back(
                    FormatMessage(msg::kPetaPaketOpsi, {p.Paket, Int(e.Nomor), Int(e.Induk), e.Opsi,
                                                        std::string("A sampai ") + last}));
            }
            slot.Options = order;
        }
        for (int item = 1; item <= items; ++item)
            if (!placedAt[static_cast<size_t>(item)])
                problems.push_back(FormatMessage(msg::kPetaPaketIndukHilang, {p.Paket, Int(item)}));
        for (int nomor = 1; nomor <= items; ++nomor)
            if (!form.Slots[static_cast<size_t>(nomor - 1)].Item)
                problems.push_back(
                    FormatMessage(msg::kPetaPaketNomorKosong, {p.Paket, Int(nomor)}));
        map.forms_.push_back(std::move(form));
    }
    if (!problems.empty()) {
        if (problems.size() > kMaxProblems) {
            const size_t more = problems.size() - kMaxProblems;
            problems.resize(kMaxProblems);
            problems.push_back(
                FormatMessage(msg::kPetaPaketMasalahLain, Int(static_cast<long long>(more))));
        }
        throw FormMapError(std::move(problems));
    }
    return map;
}

int FormMap::Find(std::string_view paket) const {
    const std::string key = Folded(paket);
    for (size_t i = 0; i < forms_.size(); ++i)
        if (Folded(forms_[i].Paket) == key) return static_cast<int>(i);
    return -1;
}

std::string FormMap::ToMaster(int form, std::string_view answers) const {
    if (answers.empty()) return {};
    if (answers.size() > static_cast<size_t>(items_))
        throw InputError(FormatMessage(msg::kPetaPaketTerlaluPanjang,
                                       {Int(static_cast<long long>(answers.size())), Int(items_)}));
    const std::vector<FormSlot>& slots = forms_.at(static_cast<size_t>(form)).Slots;
    std::string master(static_cast<size_t>(items_), '#');
    for (size_t p = 0; p < answers.size(); ++p)
        master[static_cast<size_t>(slots[p].Item - 1)] =
            Through(answers[p], slots[p].Options, false);
    return master;
}

std::string FormMap::ToPaket(int form, std::string_view master) const {
    if (master.empty()) return {};
    const std::vector<FormSlot>& slots = forms_.at(static_cast<size_t>(form)).Slots;
    std::string own(static_cast<size_t>(items_), '#');
    for (size_t p = 0; p < slots.size(); ++p) {
        const size_t item = static_cast<size_t>(slots[p].Item - 1);
        own[p] = item < master.size() ? Through(master[item], slots[p].Options, true) : '#';
    }
    return own;
}

char FormMap::PaketLetter(int form, size_t position, char master) const {
    return Through(master, forms_.at(static_cast<size_t>(form)).Slots.at(position).Options, true);
}

}  // namespace nilara
