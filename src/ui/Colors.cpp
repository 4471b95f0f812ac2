#include "ui/Colors.h"

#include <QFontDatabase>

namespace nilara::ui {

QFont DialogFont() {
    QFont font(kSansFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont PixelFont(int pixels, bool bold, bool italic, bool underline) {
    QFont font(kSansFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont ReportFont(int pixels) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamily(kMonoFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace nilara::ui
