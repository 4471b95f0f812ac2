// Discrimination index: per item, the right answers in the upper and in the
// lower group and (upper - lower) / n * 100.
#pragma once

#include "core/ResultRow.h"

namespace nilara {

class TDataSkor;

class TItemPembeda : public TResultRow {
  public:
    int NoButir = 0;
    double KelAtas = 0;
    double KelBawah = 0;
    double Beda = 0;
    double IndeksDP = 0;
    // A voided item: its index says nothing of the item, so none is shown.
    bool Dianulir = false;
};

class TDataPembeda : public TAnalysisData<TItemPembeda> {
  public:
    int JumKel = 0;  // group size n of the last computation

    void TakeResults(TDataPembeda& fresh) {
        JumKel = fresh.JumKel;
        TAnalysisData::TakeResults(fresh);
    }

    // Sorts the score list into score order when it is not; fails without
    // touching anything when the group size is 0.
    void Calculate(TDataSkor& scores);
};

}  // namespace nilara
