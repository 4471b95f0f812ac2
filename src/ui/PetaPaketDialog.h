// "Ketik Peta Paket": the map of several pakets typed in a table instead of
// chosen as a file (TFPetaPaket): one row per position of a paket, filled
// from the file's paket codes and item count on request, rows added and
// taken out, and saved as a map file to be used again. "Pakai" hands the
// rows to the import, whose check names every problem in the wizard's list.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QTableWidget;

namespace nilara {
class TFPetaPaket;
}

namespace nilara::ui {

class PetaPaketDialog : public QDialog {
    Q_OBJECT
  public:
    // `dataPakets` gives the paket codes of the file being imported and its
    // number of items ("Isi dari Data"); `decimalSeparator` sets the saved
    // file's delimiter as for every other CSV the program writes.
    PetaPaketDialog(TFPetaPaket& logic,
                    std::function<std::vector<std::string>(int& items)> dataPakets,
                    char decimalSeparator, QWidget* parent = nullptr);

    QTableWidget* Table() const { return table_; }
    // The table's text into the logic's rows (before any command on them).
    void TakeRows();
    // The logic's rows into the table.
    void ShowRows();

  private:
    void SaveCsv();

    TFPetaPaket& logic_;
    QTableWidget* table_;
    char decimalSeparator_;
};

}  // namespace nilara::ui
