#include "ui/PreviewWindow.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "ui/Panels.h"
#include "ui/Printing.h"
#include "ui/QtPrompts.h"
#include "ui/ReportTextView.h"
#include "views/FormMemoCetak.h"

namespace nilara::ui {

PreviewWindow::PreviewWindow(TFMemoCetak& memo, TdmCetak& printing, QtPrompts& prompts)
    : memo_(memo), printing_(printing), prompts_(prompts) {
    setWindowTitle(QStringLiteral("Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = ColorPanel(colors::kMoneyGreen);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->addWidget(TitleLabel(QStringLiteral("Preview")));
    barLayout->addSpacing(30);
    auto* back = CommandLink(QStringLiteral("Kembali Ke Menu Sebelumnya"));
    auto* toFile = CommandLink(QStringLiteral("Cetak ke file"));
    auto* toPrinter = CommandLink(QStringLiteral("Cetak ke printer"));
    for (LinkLabel* link : {back, toFile, toPrinter}) {
        barLayout->addWidget(link);
        barLayout->addSpacing(20);
    }
    barLayout->addStretch();
    layout->addWidget(bar);
    text_ = new ReportTextView(memo_.MCetak);
    layout->addWidget(text_, 1);
    connect(back, &LinkLabel::clicked, this, &QDialog::accept);
    connect(toFile, &LinkLabel::clicked, this,
            [this] { prompts_.Guard([this] { memo_.CetakKeFile(prompts_); }); });
    connect(toPrinter, &LinkLabel::clicked, this, &PreviewWindow::PrintToPrinter);
    BindShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_P), toPrinter);
    LinksAfter(text_, {back, toFile, toPrinter});
    resize(1000, 700);
}

void PreviewWindow::ShowModal() {
    text_->Reload();
    text_->setFocus(Qt::OtherFocusReason);  // the text, for the keys that scroll and select
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void PreviewWindow::PrintToPrinter() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printing_.SourceMemo = &memo_.MCetak;
    PrintLines(printer, printing_);
}

}  // namespace nilara::ui
