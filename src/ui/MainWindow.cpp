#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Colors.h"
#include "ui/LinkLabel.h"
#include "ui/Panels.h"
#include "ui/QtPrompts.h"

namespace nilara::ui {

namespace {

QLabel* Yellow(const QString& text, const QFont& font) {
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: yellow;"));
    return label;
}

QFont MenuFont(int pixels, bool bold, bool underline) {
    QFont font(kSansFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace

QPixmap ArrowPicture() {
    QPixmap picture(105, 70);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(5, 24);
    arrow.lineTo(60, 24);
    arrow.lineTo(60, 6);
    arrow.lineTo(100, 35);
    arrow.lineTo(60, 64);
    arrow.lineTo(60, 46);
    arrow.lineTo(5, 46);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(0x80, 0x60, 0x00), 2));
    painter.setBrush(QColor(0xFF, 0xFF, 0x00));
    painter.drawPath(arrow);
    return picture;
}

MainWindow::MainWindow(TFUtama& logic, QtPrompts& prompts, std::vector<std::string> arguments)
    : logic_(logic), prompts_(prompts), arguments_(std::move(arguments)) {
    setWindowTitle(ProgramTitle());
    auto* central = ColorPanel(colors::kMainBackground);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Banner.
    auto* banner = new QWidget;
    banner->setFixedHeight(49);
    auto* bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(12, 0, 12, 0);
    bannerLayout->addWidget(Yellow(QStringLiteral("N I L A R A"), PixelFont(35, false, true)));
    bannerLayout->addSpacing(20);
    bannerLayout->addWidget(
        Yellow(QStringLiteral("Ver 4.0.2  (Oktober 2003)"), PixelFont(16, true, true)), 0,
        Qt::AlignBottom);
    bannerLayout->addStretch();
    layout->addWidget(banner);
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Raised);
    rule->setLineWidth(2);
    rule->setFixedHeight(5);
    layout->addWidget(rule);

    // The open file.
    fileBand_ = new QWidget;
    auto* fileBand = fileBand_;
    fileBand->setFixedHeight(kFileBandHeight);
    auto* fileLayout = new QHBoxLayout(fileBand);
    fileLayout->setContentsMargins(12, 0, 12, 0);
    auto* fileCaption = new QLabel(QStringLiteral("File yang terbuka:"));
    fileCaption->setStyleSheet(QStringLiteral("color: white;"));
    fileName_ = new QLabel;
    fileName_->setObjectName(QStringLiteral("LNamaFile"));
    fileName_->setStyleSheet(QStringLiteral("color: white;"));
    fileLayout->addWidget(fileCaption);
    fileLayout->addWidget(fileName_, 1);
    layout->addWidget(fileBand);

    // The menu: FILE -> PENYEKORAN -> OLAH DATA.
    menuArea_ = new QScrollArea;
    menuArea_->setFrameShape(QFrame::NoFrame);
    menuArea_->setWidgetResizable(true);
    // It holds the focus at the start, as before the links took any, but Tab
    // passes it by: a Tab stop there would show nothing.
    menuArea_->setFocusPolicy(Qt::ClickFocus);
    auto* menu = ColorPanel(colors::kMainBackground);
    menu_ = menu;
    auto* menuRows = new QVBoxLayout(menu);
    auto* menuLayout = new QHBoxLayout;
    menuRows->addLayout(menuLayout, 1);
    menuLayout->setSpacing(0);
    const int columnWidths[3] = {200, 200, 198};
    const int arrowWidths[2] = {73, 71};
    menuLayout->addStretch();
    for (int c = 0; c < 3; ++c) {
        auto* column = ColorPanel(colors::kMoneyGreen);
        column->setFrameStyle(QFrame::Panel | QFrame::Raised);
        column->setLineWidth(2);
        column->setFixedWidth(columnWidths[c]);
        auto* columnLayout = new QVBoxLayout(column);
        auto* heading = new QLabel(QString::fromUtf8(kMenuColumns[c]));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(MenuFont(13, true, false));
        heading->setStyleSheet(QStringLiteral("color: %1;").arg(ColorName(colors::kMaroon)));
        columnLayout->addWidget(heading);
        columnLayout->addSpacing(13);  // the spacer that is never enabled
        for (const MenuItem& item : kMenu[c]) {
            const int size = item.entry == MenuEntry::KorelasiButir ? 11 : 13;
            auto* link = new LinkLabel(QString::fromUtf8(item.text), size);
            QFont font = MenuFont(size, true, true);
            // The long entry must fit its column whatever sans font stands in.
            if (item.entry == MenuEntry::KorelasiButir) font.setStretch(QFont::SemiCondensed);
            link->setFont(font);
            link->setObjectName(QString::fromUtf8(item.text));
            entries_[item.entry] = link;
            columnLayout->addWidget(link);
            Connect(link, item.entry);
        }
        if (c == 0) {
            recentBox_ = new QWidget;
            recentBox_->setObjectName(QStringLiteral("FileTerakhir"));
            auto* recentLayout = new QVBoxLayout(recentBox_);
            recentLayout->setContentsMargins(0, 8, 0, 0);
            auto* recentHeading = new QLabel(QStringLiteral("File terakhir:"));
            recentHeading->setAlignment(Qt::AlignCenter);
            recentHeading->setFont(MenuFont(11, true, false));
            recentHeading->setStyleSheet(
                QStringLiteral("color: %1;").arg(ColorName(colors::kMaroon)));
            recentLayout->addWidget(recentHeading);
            recentBox_->hide();
            columnLayout->addWidget(recentBox_);
        }
        columnLayout->addStretch();
        columns_[c] = column;
        menuLayout->addWidget(column);
        if (c < 2) {
            auto* arrow = new QLabel;
            arrow->setPixmap(
                ArrowPicture().scaled(66, 49, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            arrow->setAlignment(Qt::AlignCenter);
            arrow->setFixedWidth(arrowWidths[c]);
            arrows_[c] = arrow;
            menuLayout->addWidget(arrow);
        }
    }
    menuLayout->addStretch();
    const int bandWidth =
        columnWidths[0] + columnWidths[1] + columnWidths[2] + arrowWidths[0] + arrowWidths[1];
    menuRows->addWidget(
        LinkBand(kMoreHeading, kMoreLinks, bandWidth, QStringLiteral("AnalisisLanjut")), 0,
        Qt::AlignHCenter);
    menuRows->addWidget(
        LinkBand(kChartHeading, kChartLinks, bandWidth, QStringLiteral("GrafikDanEkspor")), 0,
        Qt::AlignHCenter);
    // LAPORAN GURU and PAKET, KD DAN RASCH share a row, so that the menu
    // still fits a 1000 x 600 window; both take two lines.
    auto* lastRow = new QWidget;
    auto* lastLayout = new QHBoxLayout(lastRow);
    lastLayout->setContentsMargins(0, 0, 0, 0);
    lastLayout->setSpacing(kBandGap);
    QWidget* summaryBand =
        LinkBand(kSummaryHeading, kSummaryLinks, 0, QStringLiteral("LaporanGuru"), 2);
    const int summaryWidth = summaryBand->sizeHint().width();
    summaryBand->setFixedWidth(summaryWidth);
    lastLayout->addWidget(summaryBand);
    lastLayout->addWidget(LinkBand(kPaketHeading, kPaketLinks, bandWidth - summaryWidth - kBandGap,
                                   QStringLiteral("PaketKdRasch"), 2));
    lastRow->setFixedWidth(bandWidth);
    menuRows->addWidget(lastRow, 0, Qt::AlignHCenter);
    menuArea_->setWidget(menu);
    layout->addWidget(menuArea_, 1);
    // The menu's height is known once its links are laid out, shown: when
    // it then needs scrolling, the bands around it give up height.
    connect(menuArea_->verticalScrollBar(), &QScrollBar::rangeChanged, this, &MainWindow::FitMenu);

    // Footer.
    footer_ = new QWidget;
    auto* footer = footer_;
    footer->setFixedHeight(kFooterHeight);
    auto* footerLayout = new QHBoxLayout(footer);
    auto* about = new LinkLabel(QStringLiteral("Tentang Nilara"), 13, nullptr, colors::kYellow,
                                colors::kYellow);
    connect(about, &LinkLabel::clicked, this, [this] { prompts_.ShowAbout(); });
    footerLayout->addWidget(about, 0, Qt::AlignCenter);
    layout->addWidget(footer);
    about_ = about;

    const std::pair<QKeySequence, MenuEntry> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), MenuEntry::BacaFile},
        {QKeySequence(Qt::CTRL | Qt::Key_S), MenuEntry::Simpan},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), MenuEntry::SaveAs},
        {QKeySequence(Qt::Key_F5), MenuEntry::OlahSemua},
        {QKeySequence(Qt::CTRL | Qt::Key_I), MenuEntry::ImporData},
    };
    for (const auto& [keys, entry] : shortcuts) BindShortcut(this, keys, entries_.at(entry));

    setAcceptDrops(true);
    ApplyTabOrder();
    resize(808, 608);
    Refresh();  // the file-name line stays blank until the menu state is first updated
}

void MainWindow::Connect(LinkLabel* link, MenuEntry entry) {
    connect(link, &LinkLabel::clicked, this, [this, entry] {
        if (entry == MenuEntry::Keluar) {
            close();
            return;
        }
        logic_.Click(entry);
        Refresh();
    });
}

QWidget* MainWindow::LinkBand(const char* headingText, const std::vector<MenuItem>& links,
                              int width, const QString& name, int lines) {
    auto* band = ColorPanel(colors::kMoneyGreen);
    band->setObjectName(name);
    band->setFrameStyle(QFrame::Panel | QFrame::Raised);
    band->setLineWidth(2);
    if (width > 0) band->setFixedWidth(width);  // else as its row gives it
    auto* bandLayout = new QHBoxLayout(band);
    QString headingLines = QString::fromUtf8(headingText);
    if (lines > 1) {
        // On two lines too, broken at the space nearest its middle.
        const int middle = static_cast<int>(headingLines.size() / 2);
        const int before = static_cast<int>(headingLines.lastIndexOf(QLatin1Char(' '), middle));
        const int after = static_cast<int>(headingLines.indexOf(QLatin1Char(' '), middle));
        const int at = before < 0  ? after
                       : after < 0 ? before
                                   : (middle - before <= after - middle ? before : after);
        if (at > 0) headingLines[at] = QLatin1Char('\n');
    }
    auto* heading = new QLabel(headingLines);
    heading->setFont(MenuFont(13, true, false));
    heading->setStyleSheet(QStringLiteral("color: %1;").arg(ColorName(colors::kMaroon)));
    bandLayout->addWidget(heading);
    bandLayout->addSpacing(8);
    // More than one line: the links in a grid filled line by line (the Tab
    // order follows the menu's list).
    QGridLayout* grid = nullptr;
    if (lines > 1) {
        grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(0);
        bandLayout->addLayout(grid);
    }
    const int perLine = static_cast<int>((links.size() + lines - 1) / std::max(lines, 1));
    int index = 0;
    for (const MenuItem& item : links) {
        auto* link = new LinkLabel(QString::fromUtf8(item.text), 12);
        link->setFont(MenuFont(12, true, true));
        link->setObjectName(QString::fromUtf8(item.text));
        entries_[item.entry] = link;
        if (grid)
            grid->addWidget(link, index / perLine, index % perLine);
        else
            bandLayout->addWidget(link);
        ++index;
        Connect(link, item.entry);
    }
    bandLayout->addStretch();
    return band;
}

namespace {
// The first local file of a drop whose name says spreadsheet or text.
QString ImportableFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
        if (!path.isEmpty() && (suffix == QLatin1String("csv") || suffix == QLatin1String("tsv") ||
                                suffix == QLatin1String("txt") || suffix == QLatin1String("xlsx") ||
                                suffix == QLatin1String("ods")))
            return path;
    }
    return {};
}
}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!ImportableFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = ImportableFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // After the drop has finished: the wizard is modal.
    QTimer::singleShot(0, this, [this, path] {
        logic_.DropFile(S(path));
        Refresh();
    });
}

void MainWindow::Refresh() {
    for (auto& [entry, link] : entries_) link->setEnabled(logic_.Enabled(entry));
    fileName_->setText(Q(logic_.LNamaFile));
    RefreshRecent();
}

void MainWindow::RefreshRecent() {
    const std::vector<std::string>& files = logic_.RecentFiles();
    if (files != recentShown_) {
        recentShown_ = files;
        // A link may be the one whose click is running: it goes once that is over.
        for (LinkLabel* link : recentLinks_) link->deleteLater();
        recentLinks_.clear();
        for (std::size_t i = 0; i < files.size(); ++i) {
            const QFileInfo file(Q(files[i]));
            auto* link = new LinkLabel(QString(), 11);
            link->setFont(MenuFont(11, true, true));
            link->setObjectName(QStringLiteral("FileTerakhir%1").arg(i + 1));
            link->setText(link->fontMetrics().elidedText(file.fileName(), Qt::ElideMiddle, 176));
            link->setToolTip(file.filePath());
            link->setAccessibleName(QStringLiteral("File terakhir: ") + file.fileName());
            link->setAccessibleDescription(file.filePath());
            connect(link, &LinkLabel::clicked, this, [this, i] {
                logic_.ClickRecent(i);
                Refresh();
            });
            recentBox_->layout()->addWidget(link);
            recentLinks_.push_back(link);
        }
        recentBox_->setVisible(!files.empty());
        ApplyTabOrder();
        FitMenu();
    }
    for (LinkLabel* link : recentLinks_) link->setEnabled(logic_.Enabled(MenuEntry::BacaFile));
}

void MainWindow::ApplyTabOrder() {
    // Down each column (the recent files below FILE's entries), then the bands,
    // each left to right, then "Tentang Nilara".
    std::vector<QWidget*> order{menuArea_};  // where the focus starts
    for (int c = 0; c < 3; ++c) {
        for (const MenuItem& item : kMenu[c]) order.push_back(entries_.at(item.entry));
        if (c == 0) order.insert(order.end(), recentLinks_.begin(), recentLinks_.end());
    }
    for (const auto* links : {&kMoreLinks, &kChartLinks, &kSummaryLinks, &kPaketLinks})
        for (const MenuItem& item : *links) order.push_back(entries_.at(item.entry));
    order.push_back(about_);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitMenu();
}

void MainWindow::FitMenu() {
    // On a short window the footer, then the file band give up height before
    // the menu is cut: its links, the recent files and both bands stay in view.
    const int room = height() - kBannerHeight - kFileBandHeight - kFooterHeight;
    int squeeze = std::max(0, menu_->sizeHint().height() - room);
    const int footer = std::max(kMinFooterHeight, kFooterHeight - squeeze);
    squeeze -= kFooterHeight - footer;
    footer_->setFixedHeight(footer);
    fileBand_->setFixedHeight(std::max(kMinFileBandHeight, kFileBandHeight - squeeze));
}

void MainWindow::UpdateMenuState() {
    logic_.UpdateMenuState();
    Refresh();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    menuArea_->setFocus();
    QTimer::singleShot(0, this, &MainWindow::FirstShow);
}

void MainWindow::FirstShow() {
    // Bring OLAH DATA into view; if the menu does not fit, drop the arrows.
    menuArea_->ensureWidgetVisible(columns_[2]);
    if (menuArea_->horizontalScrollBar()->value() > 0) {
        for (QWidget* arrow : arrows_) arrow->setFixedWidth(0);
        menuArea_->ensureWidgetVisible(columns_[0]);
    }
    logic_.FirstShow(arguments_);
    Refresh();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (logic_.CanClose()) {
        event->accept();
    } else {
        event->ignore();
        Refresh();
    }
}

}  // namespace nilara::ui
