/*
 * Puts a TFEditDatamEntah on screen as a dialog with a strip of file commands, a panel of counts,
 * the raw data grid and a strip of subject and item commands. EditorGrid sends keys, paste, copy
 * and the key row's context menu to the editor. It keeps the view's current cell and the editor's
 * Col and Row in step through SyncCursor, where syncing_ stops the view's own change from echoing
 * back. EditorWindow::Command runs a link's work under QtPrompts::Guard and then calls Refresh,
 * which reapplies the title, counts, column widths, scroll and cursor. The grid's CountsChanged
 * signal refreshes only the counts, and ShowModal refreshes once before it blocks in exec.
 */
#include "ui/EditorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/Colors.h"
#include "ui/Panels.h"
#include "ui/QtPrompts.h"
#include "views/FormEditDataMentah.h"
#include "views/ItemRuleMessages.h"

namespace nilara::ui {

// The grid shows the editor's SG and asks the editor for each cell's style. The lambda holds a
// reference, so the editor must outlive the view.
EditorGrid::EditorGrid(TFEditDatamEntah& editor, QtPrompts& prompts, QWidget* parent)
    : GridView(
          editor.SG, [&editor](int col, int row) { return editor.Style(col, row); }, parent),
      editor_(editor),
      prompts_(prompts) {
    // Copy takes the bounding rectangle of the selection, and a contiguous selection keeps that
    // rectangle equal to what was selected.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
}

void EditorGrid::SyncCursor() {
    // While this is set, currentChanged ignores the change that setCurrentIndex makes, so the
    // editor is not moved back onto its own cell.
    syncing_ = true;
    const QModelIndex index = Model()->IndexOf(editor_.Col, editor_.Row);
    // IndexOf subtracts the fixed rows and columns, and Qt's table model returns an invalid index
    // outside the cells. A cursor on a header cell therefore leaves the view as it is.
    if (index.isValid()) {
        setCurrentIndex(index);
        scrollTo(index);
    }
    syncing_ = false;
}

void EditorGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    GridView::currentChanged(current, previous);
    // This skips the changes SyncCursor makes and a current index being cleared.
    if (syncing_ || !current.isValid()) return;
    const int col = Model()->GridCol(current), row = Model()->GridRow(current);
    if (col == editor_.Col && row == editor_.Row) return;
    // When the editor refuses the cell, the view snaps back, so it never shows a cell as current
    // that the editor did not accept.
    if (!editor_.MoveTo(col, row)) SyncCursor();  // the key label cannot be selected
}

void EditorGrid::contextMenuEvent(QContextMenuEvent* event) {
    // A mouse event places the menu at the click. A keyboard event uses the current cell, because
    // its position carries nothing.
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const QModelIndex index = byMouse ? indexAt(event->pos()) : currentIndex();
    if (!index.isValid()) return;
    const int col = Model()->GridCol(index), row = Model()->GridRow(index);
    // Only key row cells of an item get the menu. Any other cell returns before the event is
    // accepted.
    if (!editor_.OnKeyRowItem(col, row)) return;
    // A right click first moves the editor's cursor to the clicked cell. The view follows only if
    // the editor took the move.
    if (byMouse && editor_.MoveTo(col, row)) SyncCursor();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuKunci"));
    // The order here gives the index that RunKeyRowCommand maps back: 0, 1 and 2.
    const char* const commands[] = {msg::kAnulirSoal, msg::kKunciGanda, msg::kRiwayatPerubahan};
    std::vector<QAction*> actions;
    for (const char* command : commands) actions.push_back(menu.addAction(Q(command)));
    // From the keyboard, the menu opens at the centre of the current cell.
    const QPoint at = byMouse ? event->pos() : visualRect(index).center();
    event->accept();
    QAction* chosen = menu.exec(viewport()->mapToGlobal(at));
    // exec returns null when the menu is dismissed, and then nothing runs.
    const auto found = std::find(actions.begin(), actions.end(), chosen);
    if (!chosen || found == actions.end()) return;
    // Run from the event loop once the menu and this event are done: the
    // command opens dialogs and windows of its own.
    const auto which = static_cast<int>(found - actions.begin());
    // With `this` as the context, Qt drops the queued call if the grid is destroyed before the
    // event loop reaches it.
    QTimer::singleShot(0, this, [this, which] { RunKeyRowCommand(which); });
}

// Each command runs under Guard, like every key the grid hands to the editor.
void EditorGrid::RunKeyRowCommand(int which) {
    prompts_.Guard([this, which] {
        if (which == 0)
            editor_.AnulirSoal();
        else if (which == 1)
            editor_.KunciGanda();
        else
            editor_.RiwayatPerubahan();
    });
}

void EditorGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // The cursor and counts are refreshed after every paste, since pasting can move the cursor
        // and add subjects.
        prompts_.Guard([&] { editor_.Paste(S(QApplication::clipboard()->text())); });
        SyncCursor();
        emit CountsChanged();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        if (!selected.isEmpty()) {
            // The loop takes the bounding rectangle in grid coordinates. For example, cells (3,2)
            // and (4,5) selected give c0=3, c1=4, r0=2, r1=5.
            int c0 = INT_MAX, r0 = INT_MAX, c1 = -1, r1 = -1;
            for (const QModelIndex& index : selected) {
                c0 = std::min(c0, Model()->GridCol(index));
                c1 = std::max(c1, Model()->GridCol(index));
                r0 = std::min(r0, Model()->GridRow(index));
                r1 = std::max(r1, Model()->GridRow(index));
            }
            QApplication::clipboard()->setText(Q(editor_.Copy(c0, r0, c1, r1)));
        }
        return;
    }
    // Shift+F10 as the menu key (which the platform turns into a context
    // menu event): the key row's commands on the cursor's cell.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The event is built with the Keyboard reason, so contextMenuEvent uses the current index
        // and ignores both positions given here.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menu);
        return;
    }
    // Navigation keys go to QTableView, which moves the current index. currentChanged then asks
    // the editor to follow.
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            GridView::keyPressEvent(event);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter reaches the editor as its kEnter character. The editor may move the cursor and
            // add a subject, so the view and counts follow.
            prompts_.Guard([&] { editor_.KeyPress(std::string(1, TFEditDatamEntah::kEnter)); });
            SyncCursor();
            emit CountsChanged();
            return;
        case Qt::Key_Escape:
            // Refused in an answer column like any other control key; never
            // typed into a name, and it does not close the window.
            if (editor_.Col >= 2) prompts_.Guard([&] { editor_.KeyPress("\x1b"); });
            return;
        case Qt::Key_Backspace:
            prompts_.Guard([&] { editor_.KeyPress(std::string(1, TFEditDatamEntah::kBackspace)); });
            return;
        default:
            break;
    }
    const QString text = event->text();
    // Keys without text, and Ctrl or Alt combinations, keep the view's default handling rather
    // than being typed into a cell.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        GridView::keyPressEvent(event);
        return;
    }
    // Any other typed text goes to the editor, which decides whether the cell takes it.
    prompts_.Guard([&] { editor_.KeyPress(S(text)); });
}

void EditorGrid::keyReleaseEvent(QKeyEvent* event) {
    // Releases from auto-repeat are skipped, so KeyUp runs once per physical release of a held
    // key.
    if (!event->isAutoRepeat()) prompts_.Guard([&] { editor_.KeyUp(); });
    GridView::keyReleaseEvent(event);
}

EditorWindow::EditorWindow(TFEditDatamEntah& editor, QtPrompts& prompts, QWidget* parent)
    : QDialog(parent), editor_(editor), prompts_(prompts) {
    // A QDialog has no maximise button by default. ShowModal also opens the window maximised.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* title = ColorPanel(colors::kMoneyGreen);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->addWidget(TitleLabel(QStringLiteral("Edit Data Mentah")));
    titleLayout->addSpacing(30);
    // An empty `keys` means the link gets no shortcut.
    struct Link {
        const char* text;
        std::function<void()> action;
        QKeySequence keys;
    };
    // The first link closes the dialog directly. Each of the others wraps its editor call in
    // Command, so a Refresh follows it.
    const Link links[] = {
        {"Kembali Ke Menu Utama", [this] { close(); }, {}},
        {"Buat File Baru", [this] { Command([this] { editor_.BuatFileBaru(); }); },
         QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Simpan", [this] { Command([this] { editor_.Simpan(); }); },
         QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Baca File", [this] { Command([this] { editor_.BacaFile(); }); },
         QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Cetak", [this] { Command([this] { editor_.Cetak(); }); },
         QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    for (const Link& entry : links) {
        auto* link = CommandLink(QString::fromUtf8(entry.text));
        connect(link, &LinkLabel::clicked, this, entry.action);
        // Only entries with a key sequence get a shortcut, bound on the whole window.
        if (!entry.keys.isEmpty()) BindShortcut(this, entry.keys, link);
        titleLayout->addWidget(link);
        titleLayout->addSpacing(15);
    }
    titleLayout->addStretch();
    layout->addWidget(title);

    auto* counts = ColorPanel(colors::kSkyBlue);
    auto* countsLayout = new QHBoxLayout(counts);
    subjects_ = ValueLabel(nullptr, true);
    items_ = ValueLabel(nullptr, true);
    options_ = ValueLabel(nullptr, true);
    subjects_->setObjectName(QStringLiteral("LJumSubyek"));
    items_->setObjectName(QStringLiteral("LJumButir"));
    options_->setObjectName(QStringLiteral("LJumPilihanJwb"));
    countsLayout->addWidget(CaptionLabel(QStringLiteral("Jumlah Subyek")));
    countsLayout->addWidget(subjects_);
    countsLayout->addWidget(CaptionLabel(QStringLiteral("Jumlah Butir Soal")));
    countsLayout->addWidget(items_);
    countsLayout->addWidget(CaptionLabel(QStringLiteral("Jumlah Pilihan Jawaban")));
    countsLayout->addWidget(options_);
    auto* tips = new QLabel(QStringLiteral("Tips: Gunakan tombol ENTER untuk pindah antar kolom"));
    tips->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    tips->setWordWrap(true);  // on a narrow screen it takes two lines rather than being cut
    countsLayout->addSpacing(20);
    countsLayout->addWidget(tips);
    countsLayout->addStretch();
    layout->addWidget(counts);

    // The grid is created without a parent. Adding it to the layout makes the dialog its parent.
    grid_ = new EditorGrid(editor_, prompts_);
    // Enter and paste change only the counts and the grid's own cells, so a full Refresh is not
    // needed.
    connect(grid_, &EditorGrid::CountsChanged, this, &EditorWindow::RefreshCounts);
    // Stretch factor 1 gives the grid all the spare height.
    layout->addWidget(grid_, 1);

    auto* commands = ColorPanel(colors::kSkyBlue);
    auto* commandsLayout = new QHBoxLayout(commands);
    const Link buttons[] = {
        {"Tambah Subyek", [this] { editor_.TambahSubyek(); }, {}},
        {"Sisipkan Subyek", [this] { editor_.SisipkanSubyek(); }, {}},
        {"Hapus Subyek", [this] { editor_.HapusSubyek(); }, {}},
        {"Hapus Butir Soal", [this] { editor_.HapusButirSoal(); }, {}},
        {"Impor Data...", [this] { editor_.ImporData(); }, QKeySequence(Qt::CTRL | Qt::Key_I)},
    };
    for (const Link& entry : buttons) {
        auto* link = CommandLink(QString::fromUtf8(entry.text));
        // Unlike the title links, these actions are plain editor calls, so the wrapping in Command
        // is done here at connect time.
        connect(link, &LinkLabel::clicked, this,
                [this, action = entry.action] { Command(action); });
        if (!entry.keys.isEmpty()) BindShortcut(this, entry.keys, link);
        commandsLayout->addWidget(link);
        commandsLayout->addSpacing(20);
    }
    commandsLayout->addStretch();
    layout->addWidget(commands);
    resize(1000, 700);
}

// Refresh runs after every command, whether or not Guard let it finish. Focus then returns to the
// grid so the next keys reach it rather than the clicked link.
void EditorWindow::Command(const std::function<void()>& command) {
    prompts_.Guard(command);
    Refresh();
    grid_->setFocus();
}

// The labels copy the strings the editor keeps, and they are not computed here.
void EditorWindow::RefreshCounts() {
    subjects_->setText(Q(editor_.LJumSubyek));
    items_->setText(Q(editor_.LJumButir));
    options_->setText(Q(editor_.LJumPilihanJwb));
}

void EditorWindow::Refresh() {
    setWindowTitle(Q(editor_.Caption));
    RefreshCounts();
    // Widths are applied first, because the check below measures the cursor's column with them.
    grid_->ApplyLayout();
    // The names stay in view whenever the cursor's cell fits beside them: a
    // scroll kept from a wider project would hide them for nothing.
    const QModelIndex cursor = grid_->Model()->IndexOf(editor_.Col, editor_.Row);
    QHeaderView* header = grid_->horizontalHeader();
    // sectionPosition is measured from the first column, not from the scrolled view. For example,
    // a column at 600 that is 40 wide, in a viewport 900 wide, ends at 640 and fits, so the scroll
    // goes back to 0.
    if (cursor.isValid() &&
        header->sectionPosition(cursor.column()) + header->sectionSize(cursor.column()) <=
            grid_->viewport()->width())
        grid_->horizontalScrollBar()->setValue(0);
    // SyncCursor comes last; its scrollTo brings the cursor back into view whatever the scroll
    // reset did.
    grid_->SyncCursor();
}

// Refresh runs before the window is shown, so the first paint already has the editor's data and
// title.
void EditorWindow::ShowModal() {
    Refresh();
    setWindowState(windowState() | Qt::WindowMaximized);
    grid_->setFocus();
    exec();
}

}  // namespace nilara::ui
