// Building blocks shared by the windows: coloured panels, the title panel
// with its link buttons, captioned value labels.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <initializer_list>

#include "core/Global.h"
#include "ui/LinkLabel.h"

namespace nilara::ui {

// A panel filled with one colour.
QFrame* ColorPanel(Rgb color, QWidget* parent = nullptr);

// The sky blue ground of the program's dialogs.
void SkyBlue(QWidget* dialog);

// A label in Arial 16 px bold maroon (window titles).
QLabel* TitleLabel(const QString& text, QWidget* parent = nullptr);

// A link-style command button (Arial 13 px bold underlined navy).
LinkLabel* CommandLink(const QString& text, QWidget* parent = nullptr, int pixelSize = 13);

// The money-green title panel of a result or chart window: the title, then
// the links 20 px apart.
QFrame* TitleBar(const QString& title, std::initializer_list<QWidget*> links);

// A caption label (black) or value label (maroon).
QLabel* CaptionLabel(const QString& text, QWidget* parent = nullptr);
QLabel* ValueLabel(QWidget* parent = nullptr, bool bold = false);
// "OK" (the default button, so that Enter chooses) and "Batal" at the foot of
// `dialog`'s `layout`, accepting and rejecting it.
void AddOkBatalRow(QDialog& dialog, QBoxLayout* layout);

}  // namespace nilara::ui
