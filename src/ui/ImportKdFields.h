// The import wizard's kisi-kisi: "Peta KD" (the map file, "Pilih..." and
// "Kosongkan") and "KKM (%)", handed to the wizard's logic, which checks them
// with each import; `changed` then shows what it found.
#pragma once

#include <QObject>
#include <functional>

class QFormLayout;
class QLineEdit;

namespace nilara {
class TFImporData;
}

namespace nilara::ui {

class WizardChoices;

class ImportKdFields : public QObject {
    Q_OBJECT
  public:
    // Adds the two rows to `form`, whose widget owns them.
    // Their work runs through the wizard's `choices`, so that a Batal puts
    // the fields back.
    ImportKdFields(TFImporData& logic, QFormLayout* form, WizardChoices& choices,
                   std::function<void()> changed);

    // The map file read (empty: none), as if chosen (tests call it directly).
    void SetMapFile(const QString& path);
    // The KKM as typed, as if the field was left.
    void SetKkm(const QString& typed);

  private:
    void ChooseMap();

    TFImporData& logic_;
    WizardChoices& choices_;
    QLineEdit* map_;
    QLineEdit* kkm_;
    std::function<void()> changed_;
};

}  // namespace nilara::ui
