// "Impor Data": choose a file, see the layout found applied to a preview of
// its first rows (key row, name columns and item columns marked), change any
// choice and see the preview follow, read the summary and every problem cell
// (a click shows it in the preview), then open the answers in the editor. A
// file may also be dropped on it.
#pragma once

#include <QDialog>

#include "ui/WizardChoices.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace nilara {
class TFImporData;
}

namespace nilara::ui {

class GridView;
class ImportKdFields;

class ImportWizard : public QDialog {
    Q_OBJECT
  public:
    ImportWizard(TFImporData& logic, QWidget* parent = nullptr);

    // Opens the logic's start file (or asks for one first); true when it
    // ended with "Buka di Editor".
    bool Run();

    // Reads the file and shows what was found (tests call it directly).
    void OpenFile(const QString& path);
    // Reads the map of several pakets (empty: one paket) and shows what the
    // import then finds (tests call it directly).
    void SetMapFile(const QString& path);
    // The kisi-kisi's map file and KKM.
    ImportKdFields* KdFields() const { return kd_; }
    GridView* Preview() const { return preview_; }
    QListWidget* Problems() const { return problems_; }
    QPushButton* OpenButton() const { return open_; }
    // "Anggap Kosong", shown when a cell stopped the import.
    QPushButton* BlankButton() const { return blank_; }

  protected:
    // A file dropped on the wizard is read as if chosen.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void ChooseFile();
    void ChooseMap();
    // "Ketik...": the map typed in a table (PetaPaketDialog).
    void TypeMap();
    // Every choice into the options; `reread` when a reading choice changed.
    void ChoicesChanged(bool reread);
    void TakeChoices();
    void Show();

    TFImporData& logic_;
    QLineEdit* path_;
    QComboBox* preset_;
    QLineEdit* sheet_;
    QComboBox* keyKind_;
    QLineEdit* key_;
    QSpinBox* options_;
    QLineEdit* names_;
    QLineEdit* items_;
    QLineEdit* formColumn_;
    QLineEdit* map_;
    QLineEdit* fixed_;
    QComboBox* invalid_;
    ImportKdFields* kd_;
    GridView* preview_;
    QLabel* status_;
    QListWidget* summary_;
    QListWidget* problems_;
    QPushButton* open_;
    QPushButton* blank_;
    // Put back when a pass is stopped with "Batal".
    WizardChoices choices_{this};
};

}  // namespace nilara::ui
