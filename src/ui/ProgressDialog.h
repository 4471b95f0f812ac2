// The dialog of long work: what is being done, a bar and "Batal". The work
// runs on a worker thread while the dialog's event loop keeps the windows
// painted; it holds the program modal, so no other command starts meanwhile.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

#include "core/Progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace nilara::ui {

class SharedProgress;

class ProgressDialog : public QDialog {
    Q_OBJECT

  public:
    ProgressDialog(QWidget* parent, SharedProgress& progress);

    QLabel* StageLabel() const { return stage_; }
    QProgressBar* Bar() const { return bar_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The work ended: the dialog closes.
    void Finish();

  protected:
    // Esc and the close box ask to stop, as "Batal" does; the dialog stays
    // until the work has stopped.
    void reject() override;

  private:
    void Cancel();
    void Update();

    SharedProgress& progress_;
    QLabel* stage_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    QTimer poll_;
    bool finished_ = false;
};

// Runs `work` on a worker thread behind a ProgressDialog over `parent` and
// returns when it ended, throwing what the work threw (Cancelled after
// "Batal").
void RunWithProgress(QWidget* parent, const std::function<void(Progress&)>& work);

}  // namespace nilara::ui
