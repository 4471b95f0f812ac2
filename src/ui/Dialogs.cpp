#include "ui/Dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Colors.h"
#include "ui/Panels.h"
#include "ui/QtPrompts.h"
#include "views/DialogMessages.h"
#include "views/FormEditBobot.h"
#include "views/FormInfoJawaban.h"
#include "views/FormKorelasiButir.h"

namespace nilara::ui {

namespace {

QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ColorName(colors::kMaroon)));
    return label;
}

// A dialog of fixed size offers no maximise or minimise button.
void FixedSize(QDialog* dialog, QSize size) {
    dialog->setFixedSize(size);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

// Runs a reused dialog modally over `parent`, then detaches it again so that
// only Dialogs owns it.
int Exec(QDialog* dialog, QWidget* parent) {
    const Qt::WindowFlags flags = dialog->windowFlags() | Qt::Dialog;
    dialog->setParent(parent, flags);
    const int result = dialog->exec();
    dialog->setParent(nullptr, flags);
    return result;
}

// The "OK" and "Batal" buttons of a checked dialog: OK closes when the
// fields pass, Batal closes at once. Enter on a focused button presses it
// (Enter in a field moves on to the next one).
std::pair<QPushButton*, QPushButton*> AddOkBatal(CheckedDialog* dialog, QVBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(QStringLiteral("Batal"));
    ok->setObjectName(QStringLiteral("OK"));
    cancel->setObjectName(QStringLiteral("Batal"));
    for (QPushButton* button : {ok, cancel}) {
        button->setAutoDefault(true);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, &CheckedDialog::TryAccept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel};
}

}  // namespace

void CheckedDialog::TryAccept() {
    if (!check_ || check_()) accept();
}

void CheckedDialog::closeEvent(QCloseEvent* event) {
    // The close box closes as Cancel, but only when the fields pass.
    if (check_ && !check_()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool CheckedDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

Dialogs::Dialogs(QtPrompts& prompts) : prompts_(prompts) {
    // New data.
    {
        auto* dialog = new CheckedDialog;
        dialog->setWindowTitle(QStringLiteral("Informasi Jawaban Subyek"));
        SkyBlue(dialog);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(Heading(
            QStringLiteral("Mohon isikan jumlah subyek, jumlah butir soal dan jumlah pilihan")));
        auto* form = new QFormLayout;
        auto* subjects = new QLineEdit(QStringLiteral("1"));
        auto* items = new QLineEdit(QStringLiteral("1"));
        auto* options = new QLineEdit(QStringLiteral("5"));
        subjects->setObjectName(QStringLiteral("EJumSubyek"));
        items->setObjectName(QStringLiteral("EJumButir"));
        options->setObjectName(QStringLiteral("EJumPilihan"));
        form->addRow(QStringLiteral("Jumlah Subyek"), subjects);
        form->addRow(QStringLiteral("Jumlah Butir Soal"), items);
        form->addRow(QStringLiteral("Jumlah Pilihan Jawaban (1-5)"), options);
        layout->addLayout(form);
        auto [ok, cancel] = AddOkBatal(dialog, layout);
        QWidget::setTabOrder(ok, cancel);
        QWidget::setTabOrder(cancel, subjects);
        QWidget::setTabOrder(subjects, items);
        QWidget::setTabOrder(items, options);
        for (QLineEdit* field : {subjects, items, options}) field->installEventFilter(dialog);
        FixedSize(dialog, dialog->sizeHint().expandedTo(QSize(360, 200)));
        infoJawaban_ = dialog;
    }
    // Answer weights.
    {
        auto* dialog = new CheckedDialog;
        dialog->setWindowTitle(QStringLiteral("Edit bobot jawaban betul dan salah"));
        SkyBlue(dialog);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(
            Heading(QStringLiteral("Mohon isikan bobot untuk jawaban benar dan jawaban salah")));
        auto* form = new QFormLayout;
        auto* right = new QLineEdit(QStringLiteral("1"));
        auto* wrong = new QLineEdit(QStringLiteral("0"));
        right->setObjectName(QStringLiteral("EBobotJwbBenar"));
        wrong->setObjectName(QStringLiteral("EBobotJwbSalah"));
        form->addRow(QStringLiteral("Bobot jawaban betul"), right);
        auto* wrongRow = new QHBoxLayout;
        wrongRow->addWidget(wrong);
        auto* hint = new QLabel(QStringLiteral("(bisa negatif)"));
        hint->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        wrongRow->addWidget(hint);
        form->addRow(QStringLiteral("Bobot jawaban salah"), wrongRow);
        layout->addLayout(form);
        auto [ok, cancel] = AddOkBatal(dialog, layout);
        QWidget::setTabOrder(ok, cancel);
        QWidget::setTabOrder(cancel, right);
        QWidget::setTabOrder(right, wrong);
        for (QLineEdit* field : {right, wrong}) field->installEventFilter(dialog);
        FixedSize(dialog, dialog->sizeHint().expandedTo(QSize(360, 170)));
        editBobot_ = dialog;
    }
    // Yes / no.
    {
        konfirmasi_ = new QDialog;
        konfirmasi_->setWindowTitle(QStringLiteral("Konfirmasi"));
        SkyBlue(konfirmasi_);
        auto* layout = new QVBoxLayout(konfirmasi_);
        auto* frame = new QFrame;
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        auto* frameLayout = new QVBoxLayout(frame);
        pesan_ = new QLabel;
        pesan_->setObjectName(QStringLiteral("LPesan"));
        pesan_->setWordWrap(true);
        pesan_->setAlignment(Qt::AlignCenter);
        QFont font = pesan_->font();
        font.setPixelSize(13);
        pesan_->setFont(font);
        frameLayout->addWidget(pesan_);
        layout->addWidget(frame);
        auto* buttons = new QHBoxLayout;
        auto* yes = new QPushButton(QStringLiteral("&YA"));
        auto* no = new QPushButton(QStringLiteral("&TIDAK"));
        yes->setObjectName(QStringLiteral("BBYes"));
        no->setObjectName(QStringLiteral("TIDAK"));
        buttons->addWidget(yes);
        buttons->addWidget(no);
        layout->addLayout(buttons);
        QObject::connect(yes, &QPushButton::clicked, konfirmasi_, &QDialog::accept);
        QObject::connect(no, &QPushButton::clicked, konfirmasi_, &QDialog::reject);
        FixedSize(konfirmasi_, QSize(380, 170));
    }
    // The key of one item.
    {
        pilihKunci_ = new QDialog;
        pilihKunci_->setObjectName(QStringLiteral("PilihKunci"));
        pilihKunci_->setWindowTitle(QStringLiteral("Ganti Kunci"));
        SkyBlue(pilihKunci_);
        auto* layout = new QVBoxLayout(pilihKunci_);
        pertanyaanKunci_ = Heading(QString());
        layout->addWidget(pertanyaanKunci_);
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(QStringLiteral("Kunci baru:"));
        huruf_ = new QComboBox;
        huruf_->setObjectName(QStringLiteral("Kunci"));
        caption->setBuddy(huruf_);
        row->addWidget(caption);
        row->addWidget(huruf_);
        row->addStretch();
        layout->addLayout(row);
        auto* buttons = new QHBoxLayout;
        auto* ok = new QPushButton(QStringLiteral("OK"));
        auto* cancel = new QPushButton(QStringLiteral("Batal"));
        ok->setObjectName(QStringLiteral("OK"));
        cancel->setObjectName(QStringLiteral("Batal"));
        ok->setDefault(true);  // Enter in the list of letters chooses
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        QObject::connect(ok, &QPushButton::clicked, pilihKunci_, &QDialog::accept);
        QObject::connect(cancel, &QPushButton::clicked, pilihKunci_, &QDialog::reject);
        FixedSize(pilihKunci_, QSize(380, 150));
    }
    // Save first?
    {
        konfirmasiSimpan_ = new QDialog;
        konfirmasiSimpan_->setWindowTitle(QStringLiteral("Konfirmasi"));
        SkyBlue(konfirmasiSimpan_);
        auto* layout = new QVBoxLayout(konfirmasiSimpan_);
        auto* text = new QLabel(QString::fromUtf8(msg::kSimpanDulu));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        QFont font = text->font();
        font.setPixelSize(16);
        text->setFont(font);
        layout->addWidget(text);
        auto* buttons = new QHBoxLayout;
        auto* yes = new QPushButton(QStringLiteral("&YA"));
        auto* no = new QPushButton(QStringLiteral("&TIDAK"));
        auto* cancel = new QPushButton(QStringLiteral("BATAL"));
        yes->setObjectName(QStringLiteral("BBYes"));
        no->setObjectName(QStringLiteral("TIDAK"));
        cancel->setObjectName(QStringLiteral("BATAL"));
        buttons->addWidget(yes);
        buttons->addWidget(no);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        QObject::connect(yes, &QPushButton::clicked, konfirmasiSimpan_,
                         [this] { konfirmasiSimpan_->done(1); });
        QObject::connect(no, &QPushButton::clicked, konfirmasiSimpan_,
                         [this] { konfirmasiSimpan_->done(2); });
        QObject::connect(cancel, &QPushButton::clicked, konfirmasiSimpan_,
                         [this] { konfirmasiSimpan_->done(0); });
        FixedSize(konfirmasiSimpan_, QSize(420, 190));
    }
    // Significance table.
    {
        infoBatasSig_ = new QDialog;
        infoBatasSig_->setWindowTitle(QStringLiteral("Info Batas Signifikansi"));
        SkyBlue(infoBatasSig_);
        auto* layout = new QVBoxLayout(infoBatasSig_);
        auto* memo = new QPlainTextEdit;
        memo->setObjectName(QStringLiteral("Memo1"));
        memo->setReadOnly(true);
        memo->setFont(ReportFont(11));
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        QStringList lines;
        for (const auto& line : InfoBatasSigLines()) lines << Q(line);
        memo->setPlainText(lines.join(QLatin1Char('\n')));
        layout->addWidget(memo);
        auto* close = new QPushButton(QStringLiteral("Tutup"));
        layout->addWidget(close, 0, Qt::AlignCenter);
        QObject::connect(close, &QPushButton::clicked, infoBatasSig_, &QDialog::accept);
        FixedSize(infoBatasSig_, QSize(540, 300));
    }
    // About.
    {
        about_ = new QDialog;
        about_->setWindowTitle(QStringLiteral("Tentang Nilara"));
        SkyBlue(about_);
        auto* layout = new QVBoxLayout(about_);
        auto* title = TitleLabel(ProgramTitle());
        layout->addWidget(title);
        auto* text = new QLabel(QStringLiteral(
            "Program analisis butir soal pilihan ganda menurut teori tes klasik: skor, "
            "kelompok unggul dan asor, daya pembeda, tingkat kesukaran, kualitas pengecoh, "
            "korelasi skor butir dengan skor total dan reliabilitas belah dua.\n\n"
            "Lisensi: MIT. Dibuat dengan C++20 dan Qt 6."));
        text->setWordWrap(true);
        layout->addWidget(text);
        auto* close = new QPushButton(QStringLiteral("Tutup"));
        layout->addWidget(close, 0, Qt::AlignCenter);
        QObject::connect(close, &QPushButton::clicked, about_, &QDialog::accept);
        FixedSize(about_, QSize(420, 230));
    }
}

Dialogs::~Dialogs() {
    for (QDialog* dialog : {infoJawaban_, editBobot_, konfirmasi_, pilihKunci_, konfirmasiSimpan_,
                            infoBatasSig_, about_})
        delete dialog;
}

bool Dialogs::InfoJawaban(TFInfoJawaban& logic, QWidget* parent) {
    auto* dialog = static_cast<CheckedDialog*>(infoJawaban_);
    auto* subjects = dialog->findChild<QLineEdit*>(QStringLiteral("EJumSubyek"));
    auto* items = dialog->findChild<QLineEdit*>(QStringLiteral("EJumButir"));
    auto* options = dialog->findChild<QLineEdit*>(QStringLiteral("EJumPilihan"));
    logic.Showing();
    subjects->setText(Q(logic.EJumSubyek));
    items->setText(Q(logic.EJumButir));
    options->setText(Q(logic.EJumPilihan));
    bool cancelled = false;
    auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("Batal"));
    const auto connection = QObject::connect(cancel, &QPushButton::pressed, dialog, [&] {
        cancelled = true;
        logic.Batal();
    });
    dialog->SetCheck([&] {
        if (cancelled) return true;
        logic.EJumSubyek = S(subjects->text());
        logic.EJumButir = S(items->text());
        logic.EJumPilihan = S(options->text());
        return logic.CanClose(prompts_);
    });
    subjects->setFocus();
    subjects->selectAll();  // typing replaces the proposed number
    const int result = Exec(dialog, parent);
    QObject::disconnect(connection);
    dialog->SetCheck(nullptr);
    // Texts stay for the next use.
    logic.EJumSubyek = S(subjects->text());
    logic.EJumButir = S(items->text());
    logic.EJumPilihan = S(options->text());
    return result == QDialog::Accepted && !cancelled;
}

void Dialogs::EditBobot(TFEditBobot& logic, QWidget* parent) {
    auto* dialog = static_cast<CheckedDialog*>(editBobot_);
    auto* right = dialog->findChild<QLineEdit*>(QStringLiteral("EBobotJwbBenar"));
    auto* wrong = dialog->findChild<QLineEdit*>(QStringLiteral("EBobotJwbSalah"));
    logic.Showing();
    right->setText(Q(logic.EBobotJwbBenar));
    wrong->setText(Q(logic.EBobotJwbSalah));
    auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("Batal"));
    const auto connection =
        QObject::connect(cancel, &QPushButton::pressed, dialog, [&] { logic.Batal(); });
    dialog->SetCheck([&] {
        logic.EBobotJwbBenar = S(right->text());
        logic.EBobotJwbSalah = S(wrong->text());
        return logic.CanClose(prompts_);
    });
    right->setFocus();
    right->selectAll();
    Exec(dialog, parent);
    QObject::disconnect(connection);
    dialog->SetCheck(nullptr);
}

bool Dialogs::Konfirmasi(const QString& message, QWidget* parent) {
    pesan_->setText(message);
    konfirmasi_->findChild<QPushButton*>(QStringLiteral("BBYes"))->setFocus();
    return Exec(konfirmasi_, parent) == QDialog::Accepted;
}

std::optional<char> Dialogs::PilihKunci(const KeyLetterQuestion& question, QWidget* parent) {
    pertanyaanKunci_->setText(Q(question.Text));
    huruf_->clear();
    for (const char letter : question.Letters) {
        huruf_->addItem(QString(QChar::fromLatin1(letter)).toUpper(), QChar::fromLatin1(letter));
        if (letter == question.Proposed) huruf_->setCurrentIndex(huruf_->count() - 1);
    }
    huruf_->setFocus();
    if (Exec(pilihKunci_, parent) != QDialog::Accepted || huruf_->currentIndex() < 0)
        return std::nullopt;
    return huruf_->currentData().toChar().toLatin1();
}

SaveFirstAnswer Dialogs::KonfirmasiSimpan(QWidget* parent) {
    konfirmasiSimpan_->findChild<QPushButton*>(QStringLiteral("BBYes"))->setFocus();
    switch (Exec(konfirmasiSimpan_, parent)) {
        case 1:
            return SaveFirstAnswer::Yes;
        case 2:
            return SaveFirstAnswer::No;
        default:
            return SaveFirstAnswer::Cancel;  // "BATAL" or the close box
    }
}

void Dialogs::InfoBatasSig(QWidget* parent) {
    Exec(infoBatasSig_, parent);
}

void Dialogs::About(QWidget* parent) {
    Exec(about_, parent);
}

}  // namespace nilara::ui
