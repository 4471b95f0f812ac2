// The small modal dialogs, each created once and reused: new data, the
// yes/no and save-first questions, the letter of a key, answer weights, the
// significance table and the about window.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "views/UserPrompts.h"
#include "workflow/ProjectWorkflow.h"

class QComboBox;
class QLineEdit;
class QLabel;

namespace nilara {
class TFInfoJawaban;
class TFEditBobot;
}  // namespace nilara

namespace nilara::ui {

class QtPrompts;

class Dialogs {
  public:
    explicit Dialogs(QtPrompts& prompts);
    ~Dialogs();

    bool InfoJawaban(TFInfoJawaban& logic, QWidget* parent);
    bool Konfirmasi(const QString& message, QWidget* parent);
    // The letter of "Ganti Kunci...", or nothing after "Batal".
    std::optional<char> PilihKunci(const KeyLetterQuestion& question, QWidget* parent);
    SaveFirstAnswer KonfirmasiSimpan(QWidget* parent);
    void EditBobot(TFEditBobot& logic, QWidget* parent);
    void InfoBatasSig(QWidget* parent);
    void About(QWidget* parent);

    // The dialog widgets (for tests that drive them).
    QDialog* InfoJawabanDialog() const { return infoJawaban_; }
    QDialog* EditBobotDialog() const { return editBobot_; }
    QDialog* KonfirmasiDialog() const { return konfirmasi_; }
    QDialog* KonfirmasiSimpanDialog() const { return konfirmasiSimpan_; }
    QDialog* PilihKunciDialog() const { return pilihKunci_; }

  private:
    QtPrompts& prompts_;
    QDialog* infoJawaban_;
    QDialog* editBobot_;
    QDialog* konfirmasi_;
    QLabel* pesan_;
    QDialog* pilihKunci_;
    QLabel* pertanyaanKunci_;
    QComboBox* huruf_;
    QDialog* konfirmasiSimpan_;
    QDialog* infoBatasSig_;
    QDialog* about_;
};

// A dialog whose fields are checked when it closes by OK or the close box,
// unless its cancel button cancelled it first.
class CheckedDialog : public QDialog {
    Q_OBJECT
  public:
    using Check = std::function<bool()>;
    using QDialog::QDialog;
    void SetCheck(Check check) { check_ = std::move(check); }
    // OK: closes with Accepted when the check passes.
    void TryAccept();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Check check_;
};

}  // namespace nilara::ui
