// Small data sets built in code for the core tests: raw answer sets from
// answer strings, and score lists written row by row.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AnalButirSoal.h"
#include "core/DataKesukaran.h"
#include "core/DataKorelasiButir.h"
#include "core/DataMentah.h"
#include "core/DataPembeda.h"
#include "core/DataPengecoh.h"
#include "core/DataReliabilitas.h"
#include "core/DataSkor.h"
#include "core/Errors.h"

namespace nilara::test {

// The data objects of a run without the save/load engine and the report
// builders: the raw answers, the five analyses, their registry and the scores.
struct CoreObjects {
    TDataMentah Mentah;
    TDataPengecoh Pengecoh;
    TDataKorelasiButir Korelasi;
    TDataKesukaran Kesukaran;
    TDataPembeda Pembeda;
    TDataReliabilitas Reliabilitas;
    TAnalButirSoal Analyses{Reliabilitas, Pembeda, Kesukaran, Korelasi, Pengecoh};
    TDataSkor Skor;
};

// The message an operation failed with, or "" when it did not fail.
template <class F>
std::string ErrorOf(F&& operation) {
    try {
        operation();
    } catch (const NilaraError& e) {
        return e.what();
    }
    return "";
}

// Rebuilds `raw` the way the editor does: Reset, the counts, the key and one
// row per answer string (named "S1", "S2", ...). `items` defaults to the
// key's length.
inline void FillRaw(TDataMentah& raw, const std::string& key, int options,
                    const std::vector<std::string>& answers, int items = -1) {
    raw.Reset();
    raw.JumSubyek = static_cast<int>(answers.size());
    raw.JumButir = items < 0 ? static_cast<int>(key.size()) : items;
    raw.JumPilihan = options;
    raw.Kunci = key;
    for (size_t s = 0; s < answers.size(); ++s)
        raw.AddJawaban("S" + std::to_string(s + 1), answers[s]);
}

// Appends one hand-made score row.
inline void AddScoreRow(TDataSkor& scores, int urutanAwal, double skorAkhir,
                        const std::string& marks = "") {
    const std::string name = "S" + std::to_string(urutanAwal + 1);
    SubjectScore row;
    row.UrutanAwal = urutanAwal;
    row.Nama = name;
    row.SkorAkhir = skorAkhir;
    row.JumBetul = static_cast<int>(skorAkhir);
    row.SkorButir = marks;
    scores.AddItem(row);
}

// A score list in raw order whose raw scores are the numbers of "1" marks.
inline void FillScores(TDataSkor& scores, int items, const std::vector<std::string>& marks) {
    scores.Reset();
    scores.JumButir = items;
    for (size_t s = 0; s < marks.size(); ++s)
        AddScoreRow(scores, static_cast<int>(s),
                    static_cast<double>(std::count(marks[s].begin(), marks[s].end(), '1')),
                    marks[s]);
}

}  // namespace nilara::test
