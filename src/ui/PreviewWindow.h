// TFMemoCetak on screen: the report in a fixed-pitch font, "Kembali Ke Menu
// Sebelumnya", "Cetak ke file" and "Cetak ke printer".
#pragma once

#include <QDialog>

namespace nilara {
class TFMemoCetak;
class TdmCetak;
}  // namespace nilara

namespace nilara::ui {

class QtPrompts;
class ReportTextView;

class PreviewWindow : public QDialog {
    Q_OBJECT
  public:
    PreviewWindow(TFMemoCetak& memo, TdmCetak& printing, QtPrompts& prompts);
    void ShowModal();
    void PrintToPrinter();
    ReportTextView* Text() const { return text_; }

  private:
    TFMemoCetak& memo_;
    TdmCetak& printing_;
    QtPrompts& prompts_;
    ReportTextView* text_;
};

}  // namespace nilara::ui
