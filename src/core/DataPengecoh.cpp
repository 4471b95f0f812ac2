#include "core/DataPengecoh.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/DataMentah.h"
#include "core/Messages.h"

namespace nilara {

namespace {
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// out[k] = LowerAscii(text[k]), for k < n, in vector instructions.
void LowerInto(unsigned char* __restrict out, const unsigned char* __restrict text, size_t n) {
    for (size_t k = 0; k < n; ++k)
        out[k] = static_cast<unsigned char>(
            text[k] + (static_cast<unsigned char>(text[k] - 'A') < 26 ? 32 : 0));
}

// count[k] += text[k] == c, for k < n, in vector instructions.
void CountEqual(std::uint8_t* __restrict count, const unsigned char* __restrict text,
                unsigned char c, size_t n) {
    for (size_t k = 0; k < n; ++k) count[k] = static_cast<std::uint8_t>(count[k] + (text[k] == c));
}

// count[k] += text[k] == other[k], for k < n.
void CountMatches(std::uint8_t* __restrict count, const unsigned char* __restrict text,
                  const unsigned char* __restrict other, size_t n) {
    for (size_t k = 0; k < n; ++k)
        count[k] = static_cast<std::uint8_t>(count[k] + (text[k] == other[k]));
}
}  // namespace

const char* DistractorMark(double i) {
    if (i > 75 && i <= 125) return "++";
    if ((i > 50 && i <= 75) || (i > 125 && i <= 150)) return "+";
    if ((i > 25 && i <= 50) || (i > 150 && i <= 175)) return "-";
    if ((i >= 0 && i <= 25) || (i > 175 && i <= 200)) return "--";
    return "---";
}

void TDataPengecoh::Calculate(const TDataMentah& raw) {
    Changed();
    const int items = std::max(raw.JumButir, 0);
    const int options = std::max(raw.JumPilihan, 0);

    for (int k = 0; k < items; ++k) {
        auto row = std::make_unique<TitemPengecoh>();
        row->NoButir = k + 1;
        row->JmlPemilih.assign(options, 0);
        row->IndeksPengecoh.assign(options, kNoValue);
        row->Tanda.assign(options, "");
        items_.Add(std::move(row));
    }

    std::string key(items, '#');
    for (int k = 0; k < items; ++k) key[k] = LowerAscii(AnswerAt(raw.Kunci, k));
    // Every keyed letter of an item with several keys, in lower case.
    const ItemCounting counting = raw.Rules.Counting(items);
    std::vector<std::string> keyed(items);
    for (int k = 0; k < items; ++k) {
        if (counting.Of(size_t(k)) == ItemStatus::Keys)
            for (char c : raw.Rules.Of(k + 1).Keys) keyed[k].push_back(LowerAscii(c));
        else
            keyed[k].assign(1, key[k]);
    }

    // Byte counters per item, a block of rows at a time: a row is lowered
    // once and then compared whole with each option letter, the blank and
    // the key, loops the compiler turns into vector instructions. A block is
    // short enough that no byte counter overflows. Letters count without
    // regard to case; "#" or a letter beyond the last option is in no column.
    const size_t n = size_t(items);
    const int letters = std::min(options, 26);
    const size_t blankLane = size_t(letters), rightLane = blankLane + 1;
    std::vector<std::uint8_t> block((rightLane + 1) * n, 0);
    std::vector<std::uint32_t> total(block.size(), 0);
    std::vector<unsigned char> lower(n);
    const auto* keys = reinterpret_cast<const unsigned char*>(key.data());
    int rowsInBlock = 0;
    auto addBlock = [&] {
        for (size_t i = 0; i < block.size(); ++i) total[i] += block[i];
        std::fill(block.begin(), block.end(), 0);
        rowsInBlock = 0;
    };
    std::uint32_t emptyRows = 0;
    const int subjects = raw.JumSubyek;
    for (int s = 0; s < subjects; ++s) {
        const std::string_view answers = raw.Items(s).Jwb;
        if (answers.empty()) {
            ++emptyRows;
            continue;
        }
        const size_t given = std::min(answers.size(), n);
        unsigned char* low = lower.data();
        LowerInto(low, reinterpret_cast<const unsigned char*>(answers.data()), given);
        for (size_t k = given; k < n; ++k) low[k] = '#';
        for (int i = 0; i < letters; ++i)
            CountEqual(block.data() + size_t(i) * n, low, static_cast<unsigned char>('a' + i), n);
        CountEqual(block.data() + blankLane * n, low, '*', n);
        CountMatches(block.data() + rightLane * n, low, keys, n);
        if (++rowsInBlock == 255) addBlock();
    }
    addBlock();

    // An empty row stands for "*" on every item.
    std::vector<int> right(items, 0), blank(items, 0), chosen(size_t(items) * options, 0);
    for (size_t k = 0; k < n; ++k) {
        blank[k] = static_cast<int>(total[blankLane * n + k] + emptyRows);
        right[k] = static_cast<int>(total[rightLane * n + k] + (key[k] == '*' ? emptyRows : 0));
        for (int i = 0; i < letters; ++i)
            chosen[k * options + i] = static_cast<int>(total[size_t(i) * n + k]);
        // As scoring takes them: right on any key, for everyone on a credited
        // item, for no one on a dropped one.
        switch (counting.Of(k)) {
            case ItemStatus::Keys:
                right[k] = 0;
                for (char c : keyed[k])
                    if (c - 'a' < letters) right[k] += chosen[k * options + size_t(c - 'a')];
                break;
            case ItemStatus::Credit:
                right[k] = subjects;
                break;
            case ItemStatus::Drop:
                right[k] = 0;
                break;
            default:
                break;
        }
    }

    for (int k = 0; k < items; ++k) {
        TitemPengecoh& row = Items(k);
        row.JmlBetul = right[k];
        row.JmlKosong = blank[k];
        for (int i = 0; i < options; ++i) row.JmlPemilih[i] = chosen[size_t(k) * options + i];
        // A voided item has no distractors to judge.
        if (counting.Voided(size_t(k))) continue;
        for (int i = 0; i < options; ++i) {
            if (keyed[k].find(static_cast<char>('a' + i)) != std::string::npos) {
                row.Tanda[i] = "**";
                continue;
            }
            const int wrong = subjects - row.JmlBetul;
            if (options - 1 == 0)
                throw CalculationError(wrong == 0 ? msg::kInvalidFloatOp : msg::kFloatDivByZero);
            const double share =
                static_cast<double>(static_cast<long double>(wrong) / (options - 1));
            if (share > 0) {
                row.IndeksPengecoh[i] = static_cast<double>(
                    static_cast<long double>(row.JmlPemilih[i]) / share * 100.0L);
                row.Tanda[i] = DistractorMark(row.IndeksPengecoh[i]);
            }
        }
    }
    NeedsRecalc = false;
}

}  // namespace nilara
