// TFEditDatamEntah on screen: the raw data grid with its key handling,
// the count panel and the command links.
#pragma once

#include <QDialog>

#include "ui/GridView.h"

class QLabel;

namespace nilara {
class TFEditDatamEntah;
}

namespace nilara::ui {

class QtPrompts;

// The editor's grid: keys go to the editor's rules before anything else.
class EditorGrid : public GridView {
    Q_OBJECT
  public:
    EditorGrid(TFEditDatamEntah& editor, QtPrompts& prompts, QWidget* parent = nullptr);
    // Puts the view's current cell where the editor's cursor is.
    void SyncCursor();

  signals:
    // Enter or a paste may have added subjects.
    void CountsChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // On a key row cell of an item (by the mouse, or the menu key on the
    // cursor's cell): the commands on the item's rule.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // One of the key row menu's commands (in the menu's order).
    void RunKeyRowCommand(int which);
    TFEditDatamEntah& editor_;
    QtPrompts& prompts_;
    bool syncing_ = false;
};

class EditorWindow : public QDialog {
    Q_OBJECT
  public:
    EditorWindow(TFEditDatamEntah& editor, QtPrompts& prompts, QWidget* parent = nullptr);
    void ShowModal();
    EditorGrid* Grid() const { return grid_; }
    void Refresh();

  private:
    void RefreshCounts();
    void Command(const std::function<void()>& command);

    TFEditDatamEntah& editor_;
    QtPrompts& prompts_;
    EditorGrid* grid_;
    QLabel* subjects_;
    QLabel* items_;
    QLabel* options_;
};

}  // namespace nilara::ui
