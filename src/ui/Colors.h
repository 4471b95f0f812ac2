// Colours of the logic layer as Qt colours, and the fonts the windows use.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "core/Global.h"
#include "core/Version.h"

namespace nilara::ui {

inline QColor ToQColor(Rgb rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

inline QString ColorName(Rgb rgb) {
    return ToQColor(rgb).name();
}

// The windows were laid out for Arial, Courier New and a small sans-serif
// dialog font. Debian's Liberation fonts have the same metrics as the first
// two, so captions and headers fit as laid out; Liberation Sans also serves
// for the dialog font, which has no free metric twin.
inline const QString kSansFamily = QStringLiteral("Liberation Sans");
inline const QString kMonoFamily = QStringLiteral("Liberation Mono");

// The font of dialogs, grids and plain labels.
QFont DialogFont();

// The sans-serif font at a pixel size (titles and link buttons).
QFont PixelFont(int pixels, bool bold = false, bool italic = false, bool underline = false);

// A fixed-pitch font for reports.
QFont ReportFont(int pixels);

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The main window's title, which the about window repeats.
inline QString ProgramTitle() {
    return QStringLiteral("NILARA versi ") + QString::fromLatin1(kVersion);
}
inline std::string S(const QString& text) {
    return text.toStdString();
}

}  // namespace nilara::ui
