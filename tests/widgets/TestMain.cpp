// Runs the widget tests on a QApplication with the program's own style and a pinned locale.
// A watchdog fails a test that opens a modal window (and closes it), and ends the run if a test
// hangs outside the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "WidgetTestSupport.h"
#include "app/ProgramStyle.h"

namespace zef::test {

void SaveScreenshot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZEF_SCREENSHOT_DIR");
    // An unset or empty variable means no screenshot at all.
    if (folder.isEmpty())
        return;
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

namespace {

// gtest sees the test boundaries through this listener, and the timer and the guard thread act on
// them.
class ModalWatchdog : public testing::EmptyTestEventListener {
public:
    ModalWatchdog()
    {
        poll_.setInterval(50);
        // The poll runs on the main thread's event loop every 50 ms while a test runs. Rejecting
        // or closing the modal window lets the test's blocking exec() return, so the test goes on.
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        // A separate thread, because a test that hangs outside the event loop also stops the
        // timer.
        hangGuard_ = std::thread([this] { GuardAgainstHangs(); });
    }

    ~ModalWatchdog() override
    {
        {
            // The flag is set under the lock and followed by a notify, so the guard's wait wakes
            // and join() returns.
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
        hangGuard_.join();
    }

    void OnTestStart(const testing::TestInfo&) override
    {
        poll_.start();
        std::lock_guard lock(mutex_);
        // Each test start changes this number, and that change restarts the guard's 120 s wait.
        ++testNumber_;
        changed_.notify_all();
    }

    void OnTestEnd(const testing::TestInfo&) override { poll_.stop(); }

private:
    void GuardAgainstHangs()
    {
        std::unique_lock lock(mutex_);
        while (!finished_) {
            const int watched = testNumber_;
            // The wait ends early only when the count moves or the watchdog finishes. 120 s
            // without either aborts the whole run.
            if (!changed_.wait_for(lock, std::chrono::seconds(120), [&] { return finished_ || testNumber_ != watched; })) {
                std::fprintf(stderr, "widget test hung for 120 s; ending the run\n");
                std::abort();
            }
        }
    }

    QTimer poll_;
    std::thread hangGuard_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int testNumber_ = 0;
    bool finished_ = false;
};

}  // namespace
}  // namespace zef::test

int main(int argc, char** argv)
{
    // The C locale keeps number formatting the same on every machine.
    QLocale::setDefault(QLocale::c());
    QApplication application(argc, argv);
    zef::ApplyProgramStyle(application);
    testing::InitGoogleTest(&argc, argv);
    auto* watchdog = new zef::test::ModalWatchdog();
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(watchdog);
    const int result = RUN_ALL_TESTS();
    // Release takes ownership back from gtest, so the watchdog, whose QTimer and thread need the
    // QApplication alive, is deleted here, before the application.
    listeners.Release(watchdog);
    delete watchdog;
    return result;
}
