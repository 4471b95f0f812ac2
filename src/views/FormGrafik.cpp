/*
 * Keeps the data of one chart kind and rebuilds it on Refresh. The histogram, the difficulty and
 * discrimination map and the option plots come from the statistics board. The Wright map and the
 * daya serap chart come from the RaschSource and KdSource callbacks. Showing runs Refresh, shows
 * NilaraError messages and keeps the page within the option plots. SimpanGambar asks for a path
 * and hands the drawing to the caller.
 */
#include "views/FormGrafik.h"

#include <exception>

#include "core/Errors.h"
#include "core/Global.h"
#include "core/NumberText.h"
#include "views/DialogMessages.h"
#include "views/NamedGrids.h"
#include "views/StatisticsBoard.h"
#include "views/UserPrompts.h"

namespace nilara {

TFGrafik::TFGrafik(ChartKind kind, const TGlobal& global, StatisticsBoard& board,
                   const TDataSkor& scores, const TDataMentah& raw, const TTeksPilihan& texts,
                   UserPrompts& prompts)
    : kind_(kind),
      global_(global),
      board_(board),
      scores_(scores),
      raw_(raw),
      texts_(texts),
      prompts_(prompts) {}

std::string TFGrafik::Caption() const {
    switch (kind_) {
        case ChartKind::Histogram:
            return "Grafik Distribusi Skor";
        case ChartKind::DDMap:
            return "Peta Kesukaran dan Daya Pembeda";
        case ChartKind::OptionPlots:
            return "Grafik Pilihan Jawaban";
        case ChartKind::WrightMap:
            return "Peta Wright";
        case ChartKind::DayaSerap:
            return "Grafik Daya Serap per KD";
    }
    // Reached only for a value outside the listed kinds, which gets an empty caption.
    return {};
}

char TFGrafik::DecimalSeparator() const {
    return global_.DecimalSeparator;
}

void TFGrafik::Refresh() {
    // The statistics before the chart is emptied: "Batal" on their long
    // work keeps the chart as it was; another error empties it.
    std::exception_ptr failure;
    // The board is refreshed only for the three kinds built from its result.
    if (kind_ != ChartKind::WrightMap && kind_ != ChartKind::DayaSerap) {
        try {
            board_.Refresh();
        } catch (const UserCancel&) {
            // Rethrown before the members are cleared, so a cancel leaves the chart as it was.
            throw;
        } catch (...) {
            // Other errors are held until the chart data are emptied, then rethrown below.
            failure = std::current_exception();
        }
    }
    histogram_ = {};
    map_ = {};
    plots_.clear();
    wright_ = {};
    dayaSerap_ = {};
    if (kind_ == ChartKind::WrightMap) {
        // A missing callback, or one that returns null, leaves the map empty without an error.
        const RaschResult* rasch = RaschSource ? RaschSource() : nullptr;
        if (rasch) wright_ = BuildWrightMap(*rasch);
        return;
    }
    if (kind_ == ChartKind::DayaSerap) {
        const KdResult* kd = KdSource ? KdSource() : nullptr;
        if (kd) dayaSerap_ = BuildKdChart(*kd);
        return;
    }
    if (failure) std::rethrow_exception(failure);
    const StatisticsResult& stats = board_.Result();
    switch (kind_) {
        case ChartKind::Histogram:
            histogram_ = BuildHistogram(stats);
            break;
        case ChartKind::DDMap:
            map_ = BuildDDMap(stats, board_.Thresholds);
            break;
        case ChartKind::OptionPlots:
            plots_ = BuildOptionPlots(scores_, raw_, stats);
            AddOptionTexts(plots_, texts_);
            break;
        // Never reached, since both kinds returned above.
        case ChartKind::WrightMap:
        case ChartKind::DayaSerap:
            break;
    }
}

void TFGrafik::Showing() {
    try {
        Refresh();
    } catch (const UserCancel&) {
        throw;  // "Batal" on long work: the window is not opened
    } catch (const NilaraError& e) {
        prompts_.ShowError(e.what());
    }
    // The same item again when it is still there.
    if (page_ >= PageCount()) page_ = 0;
}

std::string TFGrafik::PageText() const {
    if (plots_.empty()) return "Butir -";
    // page_ 2 with 40 plots gives "Butir 3 dari 40".
    return "Butir " + std::to_string(page_ + 1) + " dari " + std::to_string(PageCount());
}

void TFGrafik::Previous() {
    if (CanGoBack()) --page_;
}

void TFGrafik::Next() {
    if (CanGoOn()) ++page_;
}

bool TFGrafik::GoToItem(int item) {
    for (int page = 0; page < PageCount(); ++page) {
        // The match is on each plot's Item field, not on its position, so skipped items are still
        // found.
        if (plots_[static_cast<size_t>(page)].Item == item) {
            page_ = page;
            return true;
        }
    }
    return false;
}

void TFGrafik::SimpanGambar(const std::function<void(const std::string&)>& save) {
    std::string suffix(ChartKindEntryOf(kind_).Suffix);
    // Option plots add the 1-based page and ".png", so page_ 0 adds "1.png".
    if (kind_ == ChartKind::OptionPlots) suffix += std::to_string(page_ + 1) + ".png";
    const auto path =
        prompts_.AskExportFile(ExportKind::Picture, ExportFileName(global_.FileName, suffix));
    // A cancelled dialog saves nothing and shows no message.
    if (!path) return;
    save(*path);
    // Shown only after save returns; an exception from save skips the message.
    prompts_.ShowMessage(FormatMessage(msg::kGambarSelesai, *path));
}

}  // namespace nilara
