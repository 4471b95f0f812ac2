// A text link: navy, bold, underlined, hand cursor; red while the mouse is
// over it; greyed and deaf to clicks while disabled. The menu entries and
// the windows' command buttons are such links. The keyboard reaches them with
// Tab (a dotted frame shows which one has the focus) and Enter or Space runs
// them; screen readers see a link with its text as its name.
#pragma once

#include <QLabel>
#include <initializer_list>

#include "core/Global.h"

class QKeySequence;

namespace nilara::ui {

class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString& text, int pixelSize, QWidget* parent = nullptr,
              Rgb color = colors::kNavy, Rgb hover = colors::kRed);

    // What a click does: `clicked` when the link is enabled.
    void Activate();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void Paint(Rgb color);

    Rgb color_;
    Rgb hover_;
};

// `keys` in `window` run `link` as a click does (nothing while it is
// disabled); its tooltip names the keys.
void BindShortcut(QWidget* window, const QKeySequence& keys, LinkLabel* link);

// Puts `links` after `content` in the Tab order, so that a window still
// gives its content (a grid, a text) the focus when it opens, as it did
// before links could take it; Tab goes on from the content to the links.
void LinksAfter(QWidget* content, std::initializer_list<QWidget*> links);

}  // namespace nilara::ui
