// The choices of a wizard (its line edits, lists and spin boxes) as they
// stood when its preview was last made. A pass of the wizard's work
// stopped with "Batal" puts them back, so that the wizard shows again
// what its preview, summary and problems were made from.
#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace nilara::ui {

class WizardChoices {
  public:
    explicit WizardChoices(QWidget* wizard) : wizard_(wizard) {}

    // Notes the choices as they stand now.
    void Keep();
    // Runs `pass` (work that may run behind the progress dialog): true when
    // it finished. After "Batal" (Cancelled) the choices noted last are
    // put back and false is returned.
    bool Run(const std::function<void()>& pass);
    // A pass runs: a field that loses its focus to the progress dialog
    // must not start another.
    bool Running() const { return running_; }

  private:
    void Restore();

    QWidget* wizard_;
    QList<QPair<QPointer<QLineEdit>, QString>> edits_;
    QList<QPair<QPointer<QComboBox>, int>> lists_;
    QList<QPair<QPointer<QSpinBox>, int>> spins_;
    bool running_ = false;
};

}  // namespace nilara::ui
