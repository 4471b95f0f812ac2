// Helpers for driving the desktop windows on the offscreen platform: a script
// of steps that answers modal windows as they come up, widget look-ups, and
// pixel checks on grabbed windows.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include "ui/DesktopApp.h"
#include "ui/LinkLabel.h"

namespace nilara::ui::test {

// Answers modal windows in order. Each step waits until the active modal
// widget matches, then runs its action from a fresh timer event, so that an
// action which opens a further modal window (and blocks in its event loop)
// does not stop the script: the poll keeps running inside that loop and the
// next step answers the new window.
class ModalScript : public QObject {
  public:
    using Match = std::function<bool(QWidget*)>;
    using Act = std::function<void(QWidget*)>;

    explicit ModalScript(int timeoutMs = 30000) : timeoutMs_(timeoutMs) {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start();
        clock_.start();
    }

    ModalScript& When(const QString& what, Match match, Act act) {
        steps_.push_back({what, std::move(match), std::move(act)});
        return *this;
    }

    // Records a failed expectation; the test checks Errors at the end.
    void Expect(bool condition, const QString& message) {
        if (!condition) Errors << message;
    }

    bool Done() const { return steps_.empty() && running_ == 0; }
    QStringList Errors;

  private:
    struct Step {
        QString what;
        Match match;
        Act act;
    };

    void Poll() {
        // A posted action that has not started yet may still change the
        // modal window; wait for it.
        if (steps_.empty() || pending_ > 0) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > timeoutMs_) {
            Errors << QStringLiteral("timed out waiting for: %1 (active modal: %2)")
                          .arg(steps_.front().what,
                               modal ? QString::fromLatin1(modal->metaObject()->className())
                                     : QStringLiteral("none"));
            steps_.clear();
            Unwind();
            return;
        }
        if (!modal || !modal->isVisible() || !steps_.front().match(modal)) return;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        clock_.restart();
        ++running_;
        ++pending_;
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, this, [this, step = std::move(step), target] {
            --pending_;
            if (target) step.act(target);
            --running_;
        });
    }

    // Closes every modal window so that the blocked test can go on.
    void Unwind() {
        QTimer::singleShot(0, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->done(QDialog::Rejected);
                else
                    modal->hide();
                Unwind();
            }
        });
    }

    std::deque<Step> steps_;
    QTimer poll_;
    QElapsedTimer clock_;
    int timeoutMs_;
    int running_ = 0;  // actions posted and not finished
    int pending_ = 0;  // actions posted and not started
};

template <class T>
ModalScript::Match IsA() {
    return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
}

inline ModalScript::Match Is(const QWidget* widget) {
    return [widget](QWidget* w) { return w == widget; };
}

// The link (or other widget) of type T showing `text`, or null.
template <class T = LinkLabel>
T* FindByText(QWidget* root, const QString& text) {
    for (T* child : root->findChildren<T*>())
        if (child->text() == text) return child;
    return nullptr;
}

// Types a path into a file dialog and presses its accept button.
inline void ChooseFile(QFileDialog* dialog, const QString& path) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name)
        name->setText(path);
    else
        dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
}

inline void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Number of pixels of exactly this colour.
inline int CountColor(const QImage& image, QRgb rgb) {
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb32.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        for (int x = 0; x < rgb32.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++count;
    }
    return count;
}

// Saves a grab under $NILARA_SCREENSHOTS, when that is set.
inline void SaveShot(const QPixmap& pixmap, const QString& name) {
    const QByteArray dir = qgetenv("NILARA_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    pixmap.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")), "PNG");
}

// Shows the main window of `app`, which was started on a project, and closes
// the editor that opening it shows first; false when either did not happen.
inline bool ShowOpened(DesktopApp& app) {
    ModalScript script;
    script.When("editor after opening", Is(app.Editor.get()), [](QWidget* w) { w->close(); });
    app.Main.show();
    return QTest::qWaitForWindowExposed(&app.Main) &&
           QTest::qWaitFor([&] { return script.Done(); }, 30000) && script.Errors.isEmpty();
}

}  // namespace nilara::ui::test

// Waits until the script has run every step, then fails the test function
// with every problem the steps noticed.
#define NILARA_VERIFY_SCRIPT(script)                                                              \
    do {                                                                                          \
        QTRY_VERIFY_WITH_TIMEOUT((script).Done(), 60000);                                         \
        QVERIFY2((script).Errors.isEmpty(), qPrintable((script).Errors.join(QLatin1Char('\n')))); \
    } while (false)
