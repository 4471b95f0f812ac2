// Difficulty index: per item, the share of all scored subjects who answered
// it right, in percent, with its interpretation band.
#pragma once

#include <string>

#include "core/ResultRow.h"

namespace nilara {

class TDataSkor;

class TItemKesukaran : public TResultRow {
  public:
    int NoButir = 0;
    int JmlBetul = 0;
    double TktKesukaran = 0;
    std::string Tafsiran;
};

class TDataKesukaran : public TAnalysisData<TItemKesukaran> {
  public:
    void Calculate(const TDataSkor& scores);
};

// The band of a difficulty index; each boundary belongs to the lower band.
const char* DifficultyBand(double percent);

}  // namespace nilara
