// A text link: navy, bold, underlined, hand cursor; red while the mouse is
// over it; greyed and deaf to clicks while disabled. The menu entries and
// the windows' command buttons are such links.
#pragma once

#include <QLabel>

#include "core/Global.h"

namespace nilara::ui {

class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString& text, int pixelSize, QWidget* parent = nullptr,
              Rgb color = colors::kNavy, Rgb hover = colors::kRed);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void Paint(Rgb color);

    Rgb color_;
    Rgb hover_;
};

}  // namespace nilara::ui
