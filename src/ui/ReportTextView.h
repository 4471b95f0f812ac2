// Shows the lines of a report in a fixed-pitch font with scroll bars,
// painting only the lines in view, so a preview of millions of lines opens
// at once.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateScrollBars();
    int LineHeight() const;

    const ReportText& text_;
    int widestLine_ = 0;  // characters
};

}  // namespace nilara::ui
