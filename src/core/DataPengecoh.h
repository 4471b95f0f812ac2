// Distractor quality: per item and option, how many subjects chose it and,
// for a distractor, its choices as a percentage of the even share of the
// wrong answers, with a mark from "++" to "---" ("**" for the key).
#pragma once

#include <string>
#include <vector>

#include "core/ResultRow.h"

namespace nilara {

class TDataMentah;

class TitemPengecoh : public TResultRow {
  public:
    int NoButir = 0;
    int JmlBetul = 0;
    std::vector<int> JmlPemilih;         // per option
    std::vector<double> IndeksPengecoh;  // per option; NaN for no value
    std::vector<std::string> Tanda;      // per option
    int JmlKosong = 0;                   // answers "*"
};

class TDataPengecoh : public TAnalysisData<TitemPengecoh> {
  public:
    void Calculate(const TDataMentah& raw);
};

// The mark of a distractor from its index.
const char* DistractorMark(double index);

}  // namespace nilara
