/*
 * Holds references to the five item analyses and sets their NeedsRecalc flags together, or resets
 * them all, emitting the groups-invalidated signal whenever results become stale. The analyses
 * must outlive this object.
 */
#include "core/AnalButirSoal.h"

#include "core/DataKesukaran.h"
#include "core/DataKorelasiButir.h"
#include "core/DataPembeda.h"
#include "core/DataPengecoh.h"
#include "core/DataReliabilitas.h"

namespace nilara {

TAnalButirSoal::TAnalButirSoal(TDataReliabilitas& reliabilitas, TDataPembeda& pembeda,
                               TDataKesukaran& kesukaran, TDataKorelasiButir& korelasi,
                               TDataPengecoh& pengecoh)
    : reliabilitas_(reliabilitas),
      pembeda_(pembeda),
      kesukaran_(kesukaran),
      korelasi_(korelasi),
      pengecoh_(pengecoh) {}

void TAnalButirSoal::SetNeedRecalc(bool value) {
    reliabilitas_.NeedsRecalc = value;
    pembeda_.NeedsRecalc = value;
    kesukaran_.NeedsRecalc = value;
    korelasi_.NeedsRecalc = value;
    pengecoh_.NeedsRecalc = value;
    // Clearing the flags means the results are current, so no listener is told.
    if (value) groupsInvalidated_.Emit();
}

void TAnalButirSoal::ResetAll() {
    reliabilitas_.Reset();
    pembeda_.Reset();
    kesukaran_.Reset();
    korelasi_.Reset();
    pengecoh_.Reset();
    groupsInvalidated_.Emit();
}

}  // namespace nilara
