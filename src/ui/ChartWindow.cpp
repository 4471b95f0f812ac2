#include "ui/ChartWindow.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QVBoxLayout>

#include "render/ChartPainter.h"
#include "ui/Colors.h"
#include "ui/Panels.h"
#include "ui/QtPrompts.h"
#include "views/FormGrafik.h"

namespace nilara::ui {

namespace {

// Paints the window's chart over its whole area, on white.
class ChartCanvas : public QWidget {
  public:
    explicit ChartCanvas(const ChartWindow& window) : window_(window) {
        setMinimumSize(480, 320);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        window_.CurrentPaint()(painter, QRectF(rect()));
    }

  private:
    const ChartWindow& window_;
};

}  // namespace

ChartWindow::ChartWindow(TFGrafik& chart, QtPrompts& prompts, QWidget* parent)
    : QDialog(parent), chart_(chart), prompts_(prompts) {
    setWindowTitle(Q(chart.Caption()));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* back = CommandLink(QStringLiteral("Kembali Ke Menu Utama"));
    auto* save = CommandLink(QStringLiteral("Simpan Gambar..."));
    auto* print = CommandLink(QStringLiteral("Cetak"));
    layout->addWidget(TitleBar(Q(chart.Caption()), {back, save, print}));
    connect(back, &LinkLabel::clicked, this, &QDialog::accept);
    connect(save, &LinkLabel::clicked, this, [this] {
        prompts_.Guard([this] {
            chart_.SimpanGambar([this](const std::string& path) {
                SaveCharts({CurrentPaint()}, FileSize(), path);
            });
        });
    });
    connect(print, &LinkLabel::clicked, this, [this] { Print(); });
    BindShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_P), print);

    // The option plots are paged through the items.
    if (chart.Kind() == ChartKind::OptionPlots) {
        auto* bar = ColorPanel(colors::kSkyBlue);
        auto* barLayout = new QHBoxLayout(bar);
        previous_ = CommandLink(QStringLiteral("< Sebelumnya"));
        next_ = CommandLink(QStringLiteral("Berikutnya >"));
        pageLabel_ = ValueLabel(nullptr, true);
        barLayout->addWidget(previous_);
        barLayout->addSpacing(20);
        barLayout->addWidget(pageLabel_);
        barLayout->addSpacing(20);
        barLayout->addWidget(next_);
        barLayout->addSpacing(40);
        // Straight to an item: its number, then Enter.
        auto* goTo = CaptionLabel(QStringLiteral("Ke butir:"));
        item_ = new QSpinBox;
        item_->setObjectName(QStringLiteral("KeButir"));
        item_->setKeyboardTracking(false);
        item_->setAccessibleName(QStringLiteral("Ke butir"));
        goTo->setBuddy(item_);
        barLayout->addWidget(goTo);
        barLayout->addWidget(item_);
        barLayout->addStretch();
        layout->addWidget(bar);
        connect(previous_, &LinkLabel::clicked, this, [this] {
            chart_.Previous();
            Refresh();
        });
        connect(next_, &LinkLabel::clicked, this, [this] {
            chart_.Next();
            Refresh();
        });
        BindShortcut(this, QKeySequence(Qt::Key_PageUp), previous_);
        BindShortcut(this, QKeySequence(Qt::Key_PageDown), next_);
        connect(item_, &QSpinBox::valueChanged, this, [this](int item) {
            if (refreshing_) return;
            chart_.GoToItem(item);
            Refresh();
        });
    }
    canvas_ = new ChartCanvas(*this);
    // The picture holds the focus when the window opens, so that no link is
    // run by an Enter meant for nothing; Tab passes it by.
    canvas_->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(canvas_, 1);
    resize(1000, 700);
    Refresh();
}

void ChartWindow::Refresh() {
    if (pageLabel_) {
        pageLabel_->setText(Q(chart_.PageText()));
        previous_->setEnabled(chart_.CanGoBack());
        next_->setEnabled(chart_.CanGoOn());
        refreshing_ = true;
        const std::vector<OptionPlotData>& plots = chart_.OptionPlots();
        item_->setEnabled(!plots.empty());
        if (!plots.empty()) {
            item_->setRange(plots.front().Item, plots.back().Item);
            item_->setValue(plots[static_cast<size_t>(chart_.Page())].Item);
        }
        refreshing_ = false;
    }
    canvas_->update();
}

void ChartWindow::FocusContent() {
    canvas_->setFocus(Qt::OtherFocusReason);
}

ChartPaint ChartWindow::CurrentPaint() const {
    const char separator = chart_.DecimalSeparator();
    switch (chart_.Kind()) {
        case ChartKind::Histogram:
            return [this, separator](QPainter& p, const QRectF& r) {
                PaintHistogram(p, r, chart_.Histogram(), separator);
            };
        case ChartKind::DDMap:
            return [this, separator](QPainter& p, const QRectF& r) {
                PaintDDMap(p, r, chart_.DDMap(), separator);
            };
        case ChartKind::WrightMap:
            return [this, separator](QPainter& p, const QRectF& r) {
                PaintWrightMap(p, r, chart_.WrightMap(), separator);
            };
        case ChartKind::DayaSerap:
            return [this, separator](QPainter& p, const QRectF& r) {
                PaintKdChart(p, r, chart_.DayaSerap(), separator);
            };
        case ChartKind::OptionPlots:
            break;
    }
    if (chart_.OptionPlots().empty()) return [](QPainter&, const QRectF&) {};
    const OptionPlotData plot = chart_.OptionPlots()[static_cast<size_t>(chart_.Page())];
    return
        [plot, separator](QPainter& p, const QRectF& r) { PaintOptionPlot(p, r, plot, separator); };
}

QSize ChartWindow::FileSize() const {
    const ChartKind kind = chart_.Kind();
    return kind == ChartKind::DDMap || kind == ChartKind::WrightMap ? kMapFileSize : kChartFileSize;
}

void ChartWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter;
    if (!painter.begin(&printer)) return;
    PaintFitted(painter, painter.viewport(), FileSize(), CurrentPaint());
    painter.end();
}

}  // namespace nilara::ui
