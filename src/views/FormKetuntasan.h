// TFKetuntasanSiswa: one row per subject with the nilai (0-100) and its
// ketuntasan, then the percent per KD; a KD or nilai below the KKM is
// coloured. The rows can be put in the raw data's order, by name, by nilai
// or by the number of KDs not reached.
#pragma once

#include <cstdint>
#include <memory>

#include "core/ResultTable.h"
#include "views/ResultView.h"

namespace nilara {

class KdBoard;
class KdResult;

enum class KetuntasanOrder { Data, Nama, Nilai, BelumTuntas };

class TFKetuntasanSiswa : public ResultView {
  public:
    TFKetuntasanSiswa(const ViewContext& context, KdBoard& board);

    TextGrid SG;
    std::string LKkm = kUnfilled;
    std::string LJumSubyek = kUnfilled;
    std::string LJumTuntas = kUnfilled;

    // Computes the sub-scores again and fills the grid in the chosen order.
    void UpdateView() override;
    void FillGrid() override;
    void BuildReport(bool clearFirst) override;

    // The place in the result of the subject in grid row `row` (1-based).
    size_t SubjectOfRow(int row) const { return order_[static_cast<size_t>(row - 1)]; }

    std::string Caption() const override { return "Ketuntasan Siswa"; }
    std::string Title() const override { return "Ketuntasan Siswa"; }
    std::vector<SummaryValue> Summary() const override;
    std::vector<TextGrid*> Grids() override { return {&SG}; }
    const ResultTable* TableOf(const TextGrid& grid) const override;
    CellStyle Style(const TextGrid& grid, int col, int row) const override;
    std::vector<std::string> SortChoices() const override;
    void SortChosen(int choice) override;
    bool ListsSubjects() const override { return true; }

  private:
    KdBoard& board_;
    // The result the grid shows (its rows are read from it), kept while
    // the other KD window computes a new one.
    std::shared_ptr<const KdResult> result_;
    std::vector<uint32_t> order_;  // grid row - 1 -> subject of the result
    ResultTable shown_;            // the subjects' table in that order
    int nilaiCol_ = -1, tuntasCol_ = -1, firstKdCol_ = -1;
};

}  // namespace nilara
