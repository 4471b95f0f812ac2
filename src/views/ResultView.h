// What every result window shares: a title, a summary of captioned values,
// one or two grids, "Kembali Ke Menu Utama" and "Cetak", and being brought
// up to date each time it is shown.
#pragma once

#include <string>
#include <vector>

#include "core/TextGrid.h"
#include "views/CellStyle.h"

namespace nilara {

class AnalysisRunner;
class ReportText;
struct ResultTable;
class TCetakSG;
class TGlobal;
class UserPrompts;

// What every result view uses besides its own data: the run's settings, the
// report builder, the preview its reports go to, the user's prompts and the
// workflows that bring results up to date.
struct ViewContext {
    const TGlobal& global;
    TCetakSG& cetakSG;
    ReportText& preview;
    UserPrompts& prompts;
    AnalysisRunner& runner;
};

// A command button in the summary panel ("Ganti Bobot", "Info ...").
struct ExtraButtonSpec {
    std::string text;  // empty: no button
    int pixelSize = 13;
    bool framed = false;  // on a small panel of its own
};

// Where the sort check box stands, if the view has one.
enum class SortBoxPlace { None, BeforeSummary, OwnLine };

// One caption and its value label in the summary panel.
struct SummaryValue {
    std::string caption;
    const std::string* value;  // the view's label text
    bool bold = false;
};

class ResultView {
  public:
    explicit ResultView(const ViewContext& context);
    virtual ~ResultView() = default;
    ResultView(const ResultView&) = delete;
    ResultView& operator=(const ResultView&) = delete;

    virtual void UpdateView() = 0;
    // Shows results that the run of every analysis has just computed: a view
    // that can refills from them without computing; by default as UpdateView.
    virtual void ShowComputed() { UpdateView(); }
    virtual void FillGrid() = 0;
    // Writes the view's report into the preview, emptied first when asked.
    virtual void BuildReport(bool clearFirst) = 0;

    // Runs when the window is about to be shown: UpdateView, and when that
    // fails the error box first; the window opens either way, but for
    // "Batal" on long work (UserCancel), which propagates.
    void Showing();
    // "Cetak": the report into an emptied preview, then the preview.
    virtual void Cetak();
    // "Ekspor...": the window's table as shown, into a file the user picks:
    // CSV or XLSX by the name's extension. Two grids make two sheets, or a
    // second CSV file named with "-2"; errors propagate to the caller.
    void Ekspor();

    // What the window shows.
    virtual std::string Caption() const = 0;  // title bar
    virtual std::string Title() const = 0;    // title label
    virtual std::vector<SummaryValue> Summary() const = 0;
    virtual std::vector<std::string> Legend() const { return {}; }
    virtual std::vector<TextGrid*> Grids() = 0;
    // The typed table behind one of the grids, where there is one.
    virtual const ResultTable* TableOf(const TextGrid& /*grid*/) const { return nullptr; }
    virtual CellStyle Style(const TextGrid& grid, int col, int row) const = 0;

    // The sort check box, where a view has one.
    virtual SortBoxPlace SortBox() const { return SortBoxPlace::None; }
    bool SortChecked() const { return sortChecked_; }
    virtual void SortBoxClicked(bool /*checked*/) {}

    // The orders a view offers for its rows, where it offers a choice
    // (the first is the order it starts in), and the one chosen.
    virtual std::vector<std::string> SortChoices() const { return {}; }
    int SortChoice() const { return sortChoice_; }
    virtual void SortChosen(int /*choice*/) {}

    // An extra button in the summary panel, if any.
    virtual ExtraButtonSpec ExtraButton() const { return {}; }
    virtual void ExtraButtonClicked() {}
    // Further commands beside it, in order ("Anulir Soal...").
    virtual std::vector<std::string> MoreLinks() const { return {}; }
    virtual void MoreLinkClicked(size_t /*index*/) {}

    // The user chose a cell of the grid (a click, the arrow keys); (0, 0):
    // none is chosen any more (the grid was filled anew at another size).
    virtual void CellSelected(const TextGrid& /*grid*/, int /*col*/, int /*row*/) {}

    // With two grids: the caption bar above each.
    virtual std::vector<std::string> GridCaptions() const { return {}; }

    // Its grid lists the subjects one by one (left out of the report and
    // the workbook without the per-subject lists).
    virtual bool ListsSubjects() const { return false; }

  protected:
    // A grid with one fixed row and column, headers and pixel widths.
    static void SetupGrid(TextGrid& grid, int cols, int rows,
                          const std::vector<std::string>& headers, const std::vector<int>& widths,
                          int defaultWidth);
    std::string Number(long double value) const;               // general notation, user's separator
    std::string Fixed(long double value, int decimals) const;  // "%4.<decimals>f"

    const TGlobal& global_;
    TCetakSG& cetakSG_;
    ReportText& preview_;
    UserPrompts& prompts_;
    AnalysisRunner& runner_;
    bool sortChecked_ = false;
    int sortChoice_ = 0;
};

// The label text before a view is first filled.
inline constexpr const char* kUnfilled = "XX";

}  // namespace nilara
