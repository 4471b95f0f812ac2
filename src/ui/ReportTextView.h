// Shows the lines of a report in a fixed-pitch font with scroll bars,
// painting only the lines in view, so a preview of millions of lines opens
// at once. Whole lines can be selected (mouse drag, Shift with the moving
// keys, Ctrl+A) and copied (Ctrl+C) to move a report into another program.
#pragma once

#include <QAbstractScrollArea>

namespace nilara {
class ReportText;
}

namespace nilara::ui {

class ReportTextView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit ReportTextView(const ReportText& text, QWidget* parent = nullptr);
    // The text changed: recompute the scroll ranges and repaint.
    void Reload();

    // The selected lines, first to last; empty when nothing is selected.
    bool HasSelection() const { return selecting_; }
    int SelectionFirst() const { return std::min(anchor_, cursor_); }
    int SelectionLast() const { return std::max(anchor_, cursor_); }
    void SelectAll();
    // The selected lines, each ending in a line break, to the clipboard.
    void CopySelection() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void UpdateScrollBars();
    int LineHeight() const;
    int LineAt(int y) const;
    int VisibleLines() const;
    void BeginSelection();
    // Moves the selection's moving end to `line` and keeps it in view.
    void ExtendTo(int line);

    const ReportText& text_;
    int widestLine_ = 0;  // characters
    int anchor_ = 0;      // where the selection started
    int cursor_ = 0;      // its moving end
    bool selecting_ = false;
};

}  // namespace nilara::ui
