#include "core/DataPengecoh.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/DataMentah.h"
#include "core/Messages.h"

namespace nilara {

namespace {
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
}

const char* DistractorMark(double i) {
    if (i > 75 && i <= 125) return "++";
    if ((i > 50 && i <= 75) || (i > 125 && i <= 150)) return "+";
    if ((i > 25 && i <= 50) || (i > 150 && i <= 175)) return "-";
    if ((i >= 0 && i <= 25) || (i > 175 && i <= 200)) return "--";
    return "---";
}

void TDataPengecoh::Calculate(const TDataMentah& raw) {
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

    // One counter per item and character: a single increment per answer, no
    // branch and no allocation. The columns are read off the counters below.
    // Items lie kStride counters apart: a stride of exactly 1 KiB would put
    // the same character of every item into the same few cache sets.
    constexpr size_t kChars = 256, kStride = kChars + 16;
    std::vector<std::uint32_t> seen(size_t(items) * kStride, 0);
    std::uint32_t emptyRows = 0;
    const int subjects = raw.JumSubyek;
    for (int s = 0; s < subjects; ++s) {
        const std::string& answers = raw.Items(s).Jwb;
        if (answers.empty()) {
            ++emptyRows;
            continue;
        }
        const auto* a = reinterpret_cast<const unsigned char*>(answers.data());
        const size_t given = std::min(answers.size(), size_t(items));
        std::uint32_t* counter = seen.data();
        for (size_t k = 0; k < given; ++k, counter += kStride) ++counter[a[k]];
        for (size_t k = given; k < size_t(items); ++k, counter += kStride)
            ++counter[static_cast<unsigned char>(AnswerAt(answers, k))];
    }

    // An empty row stands for "*" on every item. Letters count without regard
    // to case; "#" or a letter beyond the last option is in no column.
    std::vector<int> right(items, 0), blank(items, 0), chosen(size_t(items) * options, 0);
    for (int k = 0; k < items; ++k) {
        std::uint32_t* counter = seen.data() + size_t(k) * kStride;
        counter[static_cast<unsigned char>('*')] += emptyRows;
        for (size_t c = 0; c < kChars; ++c)
            if (LowerAscii(static_cast<char>(c)) == key[k]) right[k] += counter[c];
        blank[k] = counter[static_cast<unsigned char>('*')];
        for (int i = 0; i < options && i < 26; ++i)
            chosen[size_t(k) * options + i] = counter['a' + i] + counter['A' + i];
    }

    for (int k = 0; k < items; ++k) {
        TitemPengecoh& row = Items(k);
        row.JmlBetul = right[k];
        row.JmlKosong = blank[k];
        for (int i = 0; i < options; ++i) row.JmlPemilih[i] = chosen[size_t(k) * options + i];
        for (int i = 0; i < options; ++i) {
            if (key[k] == 'a' + i) {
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
