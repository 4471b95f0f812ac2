/*
 * Builds one dialog from a ResultView: a title bar of command links, then a summary panel of
 * captions, values, optional sort controls and the view's own links, then the view's grids shown
 * singly, split or on tabs. Every summary command and sort control runs its view call inside
 * prompts_.Guard and then calls Refresh. Refresh copies the view's current strings, check state
 * and sort choice back into the widgets and reapplies each grid's layout. The summary labels hold
 * pointers to the view's strings, so those strings must stay at the same addresses for the
 * window's life. A cell chosen in a grid goes to the view with the grid's fixed rows and columns
 * added back.
 */
#include "ui/ResultWindow.h"

#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "ui/Colors.h"
#include "ui/GridView.h"
#include "ui/Panels.h"
#include "ui/QtPrompts.h"
#include "views/ResultView.h"
#include "views/ViewMessages.h"

namespace nilara::ui {

namespace {

// A grid with its bold caption bar above it (the group view's panes).
QWidget* CaptionedGrid(const QString& caption, GridView* grid) {
    // The pane has no margins or spacing, so the caption bar sits flush on the grid; adding the
    // grid to the layout reparents it into the pane.
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = ColorPanel(colors::kSkyBlue);
    bar->setFixedHeight(32);
    auto* barLayout = new QHBoxLayout(bar);
    auto* label = new QLabel(caption);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    barLayout->addWidget(label);
    layout->addWidget(bar);
    layout->addWidget(grid);
    return pane;
}

}  // namespace

ResultWindow::ResultWindow(ResultView& view, QtPrompts& prompts, QWidget* parent)
    : QDialog(parent), view_(view), prompts_(prompts) {
    setWindowTitle(Q(view.Caption()));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* back = CommandLink(QStringLiteral("Kembali Ke Menu Utama"));
    auto* print = CommandLink(QStringLiteral("Cetak"));
    auto* exportLink = CommandLink(QStringLiteral("Ekspor..."));
    exportLink->setObjectName(QStringLiteral("Ekspor"));
    layout->addWidget(TitleBar(Q(view.Title()), {back, print, exportLink}));
    connect(back, &LinkLabel::clicked, this, &QDialog::accept);
    // Unlike the summary panel's commands, print and export are not followed by Refresh.
    connect(print, &LinkLabel::clicked, this,
            [this] { prompts_.Guard([this] { view_.Cetak(); }); });
    connect(exportLink, &LinkLabel::clicked, this,
            [this] { prompts_.Guard([this] { view_.Ekspor(); }); });
    // Ctrl+P runs the same print link, so it goes through the same Guard.
    BindShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_P), print);

    // Summary panel.
    auto* summary = ColorPanel(colors::kSkyBlue);
    auto* summaryLayout = new QVBoxLayout(summary);
    auto* row = new QHBoxLayout;
    summaryLayout->addLayout(row);
    LinkLabel* extraLink = nullptr;
    // The place decides both whether the check box exists and where it goes: BeforeSummary puts it
    // first in the row, OwnLine puts it below the row (see the addWidget after the stretch), None
    // creates none.
    const SortBoxPlace sortPlace = view.SortBox();
    if (sortPlace != SortBoxPlace::None) {
        sortBox_ = new QCheckBox(QString::fromUtf8(msg::kUrutkan));
        // Refresh afterwards sets the box back from view_.SortChecked(), so the box ends up
        // showing what the view holds rather than what the click set.
        connect(sortBox_, &QCheckBox::clicked, this, [this](bool checked) {
            prompts_.Guard([&] { view_.SortBoxClicked(checked); });
            Refresh();
        });
    }
    if (sortPlace == SortBoxPlace::BeforeSummary) row->addWidget(sortBox_);
    // The list appears only when the view offers choices; the index passed to SortChosen is the
    // position in SortChoices, and Refresh selects view_.SortChoice() again afterwards.
    if (const std::vector<std::string> choices = view.SortChoices(); !choices.empty()) {
        sortChoice_ = new QComboBox;
        sortChoice_->setObjectName(QStringLiteral("Urutan"));
        for (const std::string& choice : choices) sortChoice_->addItem(Q(choice));
        row->addWidget(CaptionLabel(QStringLiteral("Urutkan:")));
        row->addWidget(sortChoice_);
        row->addSpacing(15);
        connect(sortChoice_, &QComboBox::activated, this, [this](int choice) {
            prompts_.Guard([&] { view_.SortChosen(choice); });
            Refresh();
        });
    }
    // Each value label starts empty and keeps the view's string pointer in values_; the Refresh at
    // the end of the constructor gives it its first text, and every later Refresh rereads it.
    for (const SummaryValue& value : view.Summary()) {
        row->addWidget(CaptionLabel(Q(value.caption)));
        QLabel* label = ValueLabel(nullptr, value.bold);
        row->addWidget(label);
        row->addSpacing(15);
        values_.emplace_back(value.value, label);
    }
    // An empty button text means the view has no extra button; a framed one sits in its own green
    // panel with its own layout, which the further links below can join.
    if (const ExtraButtonSpec extra = view.ExtraButton(); !extra.text.empty()) {
        auto* button = CommandLink(Q(extra.text), nullptr, extra.pixelSize);
        if (extra.framed) {
            auto* holder = ColorPanel(colors::kMoneyGreen);
            (new QHBoxLayout(holder))->addWidget(button);
            row->addWidget(holder);
        } else {
            row->addWidget(button);
        }
        connect(button, &LinkLabel::clicked, this, [this] {
            prompts_.Guard([this] { view_.ExtraButtonClicked(); });
            Refresh();
        });
        extraLink = button;
    }
    // The view's further commands, beside its button (on its panel).
    std::vector<LinkLabel*> moreLinks;
    // Each further link takes the extra button's pixel size and framing. When framed, and the
    // extra button exists in a holder with a layout, the link joins that panel; otherwise it goes
    // into the row.
    const std::vector<std::string> more = view.MoreLinks();
    for (size_t i = 0; i < more.size(); ++i) {
        const ExtraButtonSpec extra = view.ExtraButton();
        auto* link = CommandLink(Q(more[i]), nullptr, extra.pixelSize);
        QWidget* holder = extraLink ? extraLink->parentWidget() : nullptr;
        if (extra.framed && holder && holder->layout())
            holder->layout()->addWidget(link);
        else
            row->addWidget(link);
        // `i` is captured by value, so each link reports its own position in MoreLinks to
        // MoreLinkClicked.
        connect(link, &LinkLabel::clicked, this, [this, i] {
            prompts_.Guard([this, i] { view_.MoreLinkClicked(i); });
            Refresh();
        });
        moreLinks.push_back(link);
    }
    // The stretch keeps the row's widgets packed at the left.
    row->addStretch();
    if (sortPlace == SortBoxPlace::OwnLine) summaryLayout->addWidget(sortBox_);
    for (const std::string& line : view.Legend()) {
        auto* legend = new QLabel(Q(line));
        legend->setFont(ReportFont(13));
        legend->setStyleSheet(
            QStringLiteral("color: %1; font-weight: bold;").arg(ColorName(colors::kMaroon)));
        summaryLayout->addWidget(legend);
    }
    layout->addWidget(summary);

    // Grids.
    for (TextGrid* grid : view.Grids()) {
        // The grid asks the view for each cell's style through this callback, passing the model's
        // column and row.
        auto* gridView = new GridView(
            *grid, [this, grid](int col, int row) { return view_.Style(*grid, col, row); });
        // Tab leaves the grid for the links; the arrows move in it.
        gridView->setTabKeyNavigation(false);
        // A cell the user chose (a click, the arrows): not the cursor that
        // the grid puts on its first cell when it first takes the focus.
        QItemSelectionModel* selection = gridView->selectionModel();
        // Requiring the current cell to be selected skips the cursor placed without a selection.
        // Coordinates are shifted into the TextGrid's own: with one fixed row and one fixed
        // column, model cell (0,0) reaches the view as (1,1). Only the labels are refreshed here,
        // not the grids.
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this, grid, selection] {
            const QModelIndex current = selection->currentIndex();
            if (!current.isValid() || !selection->isSelected(current)) return;
            view_.CellSelected(*grid, current.column() + grid->FixedCols(),
                               current.row() + grid->FixedRows());
            // A choice may change what the summary says (whose sheet is shown).
            for (auto& [text, label] : values_) label->setText(Q(*text));
        });
        // A grid of another size starts with nothing chosen.
        connect(gridView->model(), &QAbstractItemModel::modelReset, this,
                [this, grid] { view_.CellSelected(*grid, 0, 0); });
        grids_.push_back(gridView);
    }
    // The captions list is resized to the grid count, so missing captions become empty tab names
    // and extra ones are dropped.
    if (grids_.size() > 2) {
        // More grids than a split shows well: one tab each, named by its caption.
        std::vector<std::string> captions = view.GridCaptions();
        captions.resize(grids_.size());
        auto* tabs = new QTabWidget;
        tabs->setObjectName(QStringLiteral("GridTabs"));
        for (size_t i = 0; i < grids_.size(); ++i) tabs->addTab(grids_[i], Q(captions[i]));
        layout->addWidget(tabs, 1);
    } else if (grids_.size() == 2) {
        std::vector<std::string> captions = view.GridCaptions();
        captions.resize(2);
        auto* splitter = new QSplitter(Qt::Vertical);
        splitter->addWidget(CaptionedGrid(Q(captions[0]), grids_[0]));
        splitter->addWidget(CaptionedGrid(Q(captions[1]), grids_[1]));
        // The upper pane starts 202 px high and the lower 400 px; the splitter adjusts these to
        // the space it actually has.
        splitter->setSizes({202, 400});
        layout->addWidget(splitter, 1);
    } else if (!grids_.empty()) {
        layout->addWidget(grids_[0], 1);
    }
    if (sortChoice_ && !grids_.empty()) setTabOrder(sortChoice_, grids_.front());
    // Tab order is anchored on the last grid, or on the check box when there are no grids. With
    // neither, no links are ordered. The further links are then chained one after another: with
    // extra button E and links A and B, the order runs E to A to B; without E it starts at the
    // export link.
    QWidget* content = grids_.empty() ? static_cast<QWidget*>(sortBox_) : grids_.back();
    if (content) {
        LinksAfter(content, {back, print, exportLink, extraLink});
        QWidget* previous = extraLink ? static_cast<QWidget*>(extraLink) : exportLink;
        for (LinkLabel* link : moreLinks) setTabOrder(std::exchange(previous, link), link);
    }
    // The Refresh here gives the value labels, sort box and sort list their first contents.
    resize(1000, 700);
    Refresh();
}

// Does nothing when the window has neither a check box nor a grid.
void ResultWindow::FocusContent() {
    // What took the focus first before the links could: the check box, else the grid.
    QWidget* first =
        sortBox_ ? static_cast<QWidget*>(sortBox_) : (grids_.empty() ? nullptr : grids_.front());
    if (first) first->setFocus(Qt::OtherFocusReason);
}

// Each label rereads its string through the pointer kept in values_, so a view that changed the
// string shows the new text; ApplyLayout runs on every grid.
void ResultWindow::Refresh() {
    for (auto& [text, label] : values_) label->setText(Q(*text));
    if (sortBox_) sortBox_->setChecked(view_.SortChecked());
    if (sortChoice_) sortChoice_->setCurrentIndex(view_.SortChoice());
    for (GridView* grid : grids_) grid->ApplyLayout();
}

}  // namespace nilara::ui
