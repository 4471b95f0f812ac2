#include "ui/ProgressDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "ui/Colors.h"
#include "ui/QtPrompts.h"

namespace nilara::ui {

namespace {

constexpr const char* kCancelling = "Membatalkan...";

}  // namespace

// The work's progress as the worker reports it and the dialog reads it.
class SharedProgress : public Progress {
  public:
    void Stage(const std::string& text) override {
        const std::lock_guard<std::mutex> lock(mutex_);
        stage_ = text;
    }
    void Done(double fraction) override { fraction_ = fraction; }
    void Cancel() { cancel_ = true; }

    std::string StageText() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return stage_;
    }
    double Fraction() const { return fraction_; }
    bool Cancelling() const { return cancel_; }

  protected:
    bool CancelRequested() const override { return cancel_; }

  private:
    mutable std::mutex mutex_;
    std::string stage_;
    std::atomic<double> fraction_{0};
    std::atomic<bool> cancel_{false};
};

ProgressDialog::ProgressDialog(QWidget* parent, SharedProgress& progress)
    : QDialog(parent), progress_(progress) {
    setWindowTitle(QString::fromLatin1(kAppTitle));
    setWindowModality(Qt::ApplicationModal);
    stage_ = new QLabel(this);
    stage_->setMinimumWidth(360);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    cancel_ = new QPushButton(QStringLiteral("Batal"), this);
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stage_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    // The worker only writes its state; the dialog reads it now and then.
    poll_.setInterval(50);
    connect(&poll_, &QTimer::timeout, this, [this] { Update(); });
    poll_.start();
}

void ProgressDialog::Update() {
    if (!progress_.Cancelling()) stage_->setText(Q(progress_.StageText()));
    const double fraction = std::clamp(progress_.Fraction(), 0.0, 1.0);
    bar_->setValue(static_cast<int>(std::floor(fraction * 100)));
}

void ProgressDialog::Cancel() {
    progress_.Cancel();
    cancel_->setEnabled(false);
    stage_->setText(QString::fromUtf8(kCancelling));
}

void ProgressDialog::reject() {
    if (finished_)
        QDialog::reject();
    else
        Cancel();
}

void ProgressDialog::Finish() {
    finished_ = true;
    poll_.stop();
    accept();
}

void RunWithProgress(QWidget* parent, const std::function<void(Progress&)>& work) {
    SharedProgress progress;
    ProgressDialog dialog(parent, progress);
    std::exception_ptr failure;
    const auto run = [&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
    };
    std::thread worker;
    // The work starts from the dialog's event loop, once the dialog is up:
    // whatever was posted before it (a click on "Batal") comes first.
    QMetaObject::invokeMethod(
        &dialog,
        [&] {
            try {
                worker = std::thread([&] {
                    run();
                    QMetaObject::invokeMethod(
                        &dialog, [&dialog] { dialog.Finish(); }, Qt::QueuedConnection);
                });
            } catch (const std::system_error&) {
                run();  // no thread to be had: the work runs here
                dialog.Finish();
            }
        },
        Qt::QueuedConnection);
    dialog.exec();
    // The loop may have been left before the work ended (the program quits).
    progress.Cancel();
    if (worker.joinable()) worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace nilara::ui
