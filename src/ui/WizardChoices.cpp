/*
 * Keep notes every line edit, list and spin box under the wizard. Run runs a pass, and when the
 * pass throws Cancelled, Restore writes the noted values back. Entries hold QPointers, so a widget
 * deleted since Keep is skipped.
 */
#include "ui/WizardChoices.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "core/Progress.h"

namespace nilara::ui {

void WizardChoices::Keep() {
    edits_.clear();
    lists_.clear();
    spins_.clear();
    for (QLineEdit* edit : wizard_->findChildren<QLineEdit*>()) {
        // A spin box's or a list's own line edit follows its value.
        QWidget* owner = edit->parentWidget();
        // Restoring the owner's value also sets its inner line edit's text, so that edit is not
        // noted separately.
        if (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)) continue;
        edits_.append({edit, edit->text()});
    }
    for (QComboBox* list : wizard_->findChildren<QComboBox*>())
        lists_.append({list, list->currentIndex()});
    for (QSpinBox* spin : wizard_->findChildren<QSpinBox*>()) spins_.append({spin, spin->value()});
}

void WizardChoices::Restore() {
    for (const auto& [edit, text] : edits_) {
        if (!edit) continue;
        // Signals are blocked so that putting a value back does not start the wizard's change
        // handlers.
        const QSignalBlocker quiet(edit);
        edit->setText(text);
    }
    for (const auto& [list, index] : lists_) {
        if (!list) continue;
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    for (const auto& [spin, value] : spins_) {
        if (!spin) continue;
        const QSignalBlocker quiet(spin);
        spin->setValue(value);
    }
}

// running_ is cleared on every exit. Only Cancelled restores the choices; any other exception
// passes on unchanged.
bool WizardChoices::Run(const std::function<void()>& pass) {
    running_ = true;
    try {
        pass();
    } catch (const Cancelled&) {
        running_ = false;
        Restore();
        return false;
    } catch (...) {
        running_ = false;
        throw;
    }
    running_ = false;
    return true;
}

}  // namespace nilara::ui
