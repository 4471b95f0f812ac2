// One window class draws every result view: the title panel with "Kembali
// Ke Menu Utama" and "Cetak", the summary panel of captions and values (and
// the view's check box or button), and its grid, two grids split one above
// the other, or more grids on tabs.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <string>
#include <vector>

class QLabel;

namespace nilara {
class ResultView;
}

namespace nilara::ui {

class GridView;
class QtPrompts;

class ResultWindow : public QDialog {
    Q_OBJECT
  public:
    ResultWindow(ResultView& view, QtPrompts& prompts, QWidget* parent = nullptr);

    ResultView& View() { return view_; }
    // Copies the view's labels and check box into the widgets.
    void Refresh();
    const std::vector<GridView*>& Grids() const { return grids_; }
    // Before each showing: the content holds the focus when the window
    // opens, not a link that Enter would run.
    void FocusContent();

  private:
    ResultView& view_;
    QtPrompts& prompts_;
    std::vector<std::pair<const std::string*, QLabel*>> values_;
    QCheckBox* sortBox_ = nullptr;
    QComboBox* sortChoice_ = nullptr;  // the views that offer several orders
    std::vector<GridView*> grids_;
};

}  // namespace nilara::ui
