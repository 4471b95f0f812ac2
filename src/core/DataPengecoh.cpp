#include "core/DataPengecoh.h"

#include <array>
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

    // Option index of every character (case ignored), -1 for no option.
    std::array<int, 256> optionOf;
    optionOf.fill(-1);
    for (int i = 0; i < options && i < 26; ++i) {
        optionOf['a' + i] = i;
        optionOf['A' + i] = i;
    }
    std::string key(items, '#');
    for (int k = 0; k < items; ++k) key[k] = LowerAscii(AnswerAt(raw.Kunci, k));

    // Counts in flat arrays: one pass over the answers, no allocation per answer.
    std::vector<int> right(items, 0), blank(items, 0), chosen(size_t(items) * options, 0);
    const int subjects = raw.JumSubyek;
    for (int s = 0; s < subjects; ++s) {
        const std::string& answers = raw.Items(s).Jwb;
        const bool allBlank = answers.empty();
        for (int k = 0; k < items; ++k) {
            const char a = allBlank ? '*' : AnswerAt(answers, k);
            if (LowerAscii(a) == key[k]) ++right[k];
            if (a == '*') ++blank[k];
            const int option = optionOf[static_cast<unsigned char>(a)];
            if (option >= 0) ++chosen[size_t(k) * options + option];
        }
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
                throw NilaraError(wrong == 0 ? msg::kInvalidFloatOp : msg::kFloatDivByZero);
            const double share = static_cast<double>(static_cast<long double>(wrong) / (options - 1));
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
