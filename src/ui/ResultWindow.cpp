#include "ui/ResultWindow.h"

#include <QSplitter>
#include <QVBoxLayout>

#include "ui/Colors.h"
#include "ui/GridView.h"
#include "ui/Panels.h"
#include "ui/QtPrompts.h"
#include "views/FormUnggulAsor.h"
#include "views/ResultView.h"

namespace nilara::ui {

namespace {

// A grid with its bold caption bar above it (the group view's panes).
QWidget* CaptionedGrid(const QString& caption, GridView* grid) {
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

    // Title panel.
    auto* title = ColorPanel(colors::kMoneyGreen);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->addWidget(TitleLabel(Q(view.Title())));
    titleLayout->addSpacing(30);
    auto* back = CommandLink(QStringLiteral("Kembali Ke Menu Utama"));
    auto* print = CommandLink(QStringLiteral("Cetak"));
    titleLayout->addWidget(back);
    titleLayout->addSpacing(20);
    titleLayout->addWidget(print);
    titleLayout->addStretch();
    layout->addWidget(title);
    connect(back, &LinkLabel::clicked, this, &QDialog::accept);
    connect(print, &LinkLabel::clicked, this, [this] { prompts_.Guard([this] { view_.Cetak(); }); });

    // Summary panel.
    auto* summary = ColorPanel(colors::kSkyBlue);
    auto* summaryLayout = new QVBoxLayout(summary);
    auto* row = new QHBoxLayout;
    summaryLayout->addLayout(row);
    if (view.HasSortBox()) {
        sortBox_ = new QCheckBox(QStringLiteral("Urutkan berdasarkan skor (tinggi ke rendah)"));
        connect(sortBox_, &QCheckBox::clicked, this, [this](bool checked) {
            prompts_.Guard([&] { view_.SortBoxClicked(checked); });
            Refresh();
        });
    }
    // The weighted view puts its check box on a second line.
    const bool boxFirst = view.ExtraButton().empty();
    if (sortBox_ && boxFirst) row->addWidget(sortBox_);
    for (const SummaryValue& value : view.Summary()) {
        row->addWidget(CaptionLabel(Q(value.caption)));
        QLabel* label = ValueLabel(nullptr, value.bold);
        row->addWidget(label);
        row->addSpacing(15);
        values_.emplace_back(value.value, label);
    }
    if (!view.ExtraButton().empty()) {
        auto* holder = ColorPanel(colors::kMoneyGreen);
        auto* holderLayout = new QHBoxLayout(holder);
        const bool ganti = view.ExtraButton() == "Ganti Bobot";
        auto* button = CommandLink(Q(view.ExtraButton()), nullptr, ganti ? 15 : 13);
        holderLayout->addWidget(button);
        row->addWidget(ganti ? holder : static_cast<QWidget*>(button));
        if (!ganti) delete holder;
        connect(button, &LinkLabel::clicked, this, [this] {
            prompts_.Guard([this] { view_.ExtraButtonClicked(); });
            Refresh();
        });
    }
    row->addStretch();
    if (sortBox_ && !boxFirst) summaryLayout->addWidget(sortBox_);
    for (const std::string& line : view.Legend()) {
        auto* legend = new QLabel(Q(line));
        legend->setFont(ReportFont(13));
        legend->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(ColorName(colors::kMaroon)));
        summaryLayout->addWidget(legend);
    }
    layout->addWidget(summary);

    // Grids.
    for (TextGrid* grid : view.Grids()) {
        auto* gridView = new GridView(
            *grid, [this, grid](int col, int row) { return view_.Style(*grid, col, row); });
        grids_.push_back(gridView);
    }
    if (grids_.size() == 2) {
        auto* groups = dynamic_cast<TFUnggulAsor*>(&view);
        const auto captions = groups ? groups->GridCaptions()
                                     : std::vector<std::string>{"", ""};
        auto* splitter = new QSplitter(Qt::Vertical);
        splitter->addWidget(CaptionedGrid(Q(captions[0]), grids_[0]));
        splitter->addWidget(CaptionedGrid(Q(captions[1]), grids_[1]));
        splitter->setSizes({202, 400});
        layout->addWidget(splitter, 1);
    } else if (!grids_.empty()) {
        layout->addWidget(grids_[0], 1);
    }
    resize(1000, 700);
    Refresh();
}

void ResultWindow::Refresh() {
    for (auto& [text, label] : values_) label->setText(Q(*text));
    if (sortBox_) sortBox_->setChecked(view_.SortChecked());
    for (GridView* grid : grids_) grid->ApplyLayout();
}

}  // namespace nilara::ui
