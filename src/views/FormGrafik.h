// TFGrafik: a chart window's logic. It takes the chart's data from the
// deeper statistics (with the user's flag limits) each time it is shown,
// pages through the items of the option plots, and asks where a picture goes;
// the drawing itself is the Qt layer's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ChartData.h"
#include "core/ChartKinds.h"
#include "core/KdChart.h"
#include "core/WrightMap.h"

namespace nilara {

class KdResult;
class StatisticsBoard;
class TDataMentah;
class TDataSkor;
class TGlobal;
class UserPrompts;
class TTeksPilihan;

class TFGrafik {
  public:
    TFGrafik(ChartKind kind, const TGlobal& global, StatisticsBoard& board, const TDataSkor& scores,
             const TDataMentah& raw, const TTeksPilihan& texts, UserPrompts& prompts);

    ChartKind Kind() const { return kind_; }
    std::string Caption() const;  // title bar and title label
    char DecimalSeparator() const;

    // The statistics again and the chart's data from them; an error
    // propagates and leaves the chart empty, "Batal" (Cancelled) leaves it
    // as it was.
    void Refresh();
    // Runs when the window is about to be shown: Refresh, an error shown;
    // "Batal" propagates, so that the window is not opened.
    void Showing();

    const HistogramData& Histogram() const { return histogram_; }
    const DDMapData& DDMap() const { return map_; }
    const std::vector<OptionPlotData>& OptionPlots() const { return plots_; }
    const WrightMapData& WrightMap() const { return wright_; }
    const KdChartData& DayaSerap() const { return dayaSerap_; }

    // Where the Wright map takes its Rasch fit from (null: none to show).
    std::function<const RaschResult*()> RaschSource;
    // Where the daya serap chart takes the sub-scores per KD from (null:
    // none to show).
    std::function<const KdResult*()> KdSource;

    // The option plots' paging: the item shown (0-based), "Butir 3 dari 40".
    int Page() const { return page_; }
    int PageCount() const { return static_cast<int>(plots_.size()); }
    std::string PageText() const;
    bool CanGoBack() const { return page_ > 0; }
    bool CanGoOn() const { return page_ + 1 < PageCount(); }
    void Previous();
    void Next();
    // Straight to the plot of `item` (1-based); false, staying put, when
    // there is none.
    bool GoToItem(int item);

    // "Simpan Gambar...": asks for a file (.png, .svg or .pdf), proposing the
    // project's name and the chart's, and hands the path to `save`, which
    // draws into it; errors propagate to the caller.
    void SimpanGambar(const std::function<void(const std::string& path)>& save);

  private:
    ChartKind kind_;
    const TGlobal& global_;
    StatisticsBoard& board_;
    const TDataSkor& scores_;
    const TDataMentah& raw_;
    const TTeksPilihan& texts_;
    UserPrompts& prompts_;
    HistogramData histogram_;
    DDMapData map_;
    std::vector<OptionPlotData> plots_;
    WrightMapData wright_;
    KdChartData dayaSerap_;
    int page_ = 0;
};

}  // namespace nilara
