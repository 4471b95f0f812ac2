// The kisi-kisi dialog (TFKisiKisi) on screen: a table of the test's items
// with their KD code and name, the KKM, "Baca CSV..." and OK / "Batal".
#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace nilara {
class TFKisiKisi;
}

namespace nilara::ui {

class QtPrompts;

// True when it ended with OK and the map was stored; an error of OK or of
// reading a file is shown through `prompts` and the dialog stays open.
// `askMapFile` picks the file "Baca CSV..." reads.
bool KisiKisiDialog(TFKisiKisi& logic, QtPrompts& prompts,
                    const std::function<std::optional<std::string>()>& askMapFile, QWidget* parent);

}  // namespace nilara::ui
