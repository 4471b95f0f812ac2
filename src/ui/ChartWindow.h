// A chart window: the title panel of the result windows ("Kembali Ke Menu
// Utama", "Simpan Gambar...", "Cetak"), for the option plots a paging bar
// (PageUp and PageDown page too, "Ke butir:" goes straight to an item), and
// the chart painted to fit the window.
#pragma once

#include <QDialog>
#include <QSize>

#include "render/ChartFile.h"

class QLabel;
class QSpinBox;

namespace nilara {
class TFGrafik;
}

namespace nilara::ui {

class LinkLabel;
class QtPrompts;

class ChartWindow : public QDialog {
    Q_OBJECT
  public:
    ChartWindow(TFGrafik& chart, QtPrompts& prompts, QWidget* parent = nullptr);

    TFGrafik& Chart() { return chart_; }
    // The paging bar and the picture from the logic.
    void Refresh();
    // The chart shown, as it goes to a file or the printer, and the size it
    // is drawn at there.
    ChartPaint CurrentPaint() const;
    QSize FileSize() const;
    // Before each showing: the picture holds the focus when the window
    // opens, not a link that Enter would run.
    void FocusContent();

  private:
    void Print();

    TFGrafik& chart_;
    QtPrompts& prompts_;
    QWidget* canvas_;
    QLabel* pageLabel_ = nullptr;
    LinkLabel* previous_ = nullptr;
    LinkLabel* next_ = nullptr;
    QSpinBox* item_ = nullptr;  // "Ke butir:"
    bool refreshing_ = false;
};

}  // namespace nilara::ui
