// The main of every Qt test area: a QApplication on the platform the run names (CTest: offscreen),
// the C locale, the program's dialog font with its fallbacks, and a watchdog. The watchdog fails
// a test that opens a modal window (and closes the window), and ends the run when a test hangs
// outside the event loop. An area that needs more set-up registers a GoogleTest environment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr std::chrono::seconds kHangLimit{120};

class ModalWatchdog : public testing::EmptyTestEventListener {
public:
    ModalWatchdog()
    {
        poll_.setInterval(50);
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
        hangGuard_ = std::thread([this] { GuardAgainstHangs(); });
    }

    ~ModalWatchdog() override
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
        hangGuard_.join();
    }

    void OnTestStart(const testing::TestInfo& test) override
    {
        poll_.start();
        std::lock_guard lock(mutex_);
        ++testNumber_;
        testName_ = std::string(test.test_suite_name()) + "." + test.name();
        changed_.notify_all();
    }

    void OnTestEnd(const testing::TestInfo&) override { poll_.stop(); }

private:
    void GuardAgainstHangs()
    {
        std::unique_lock lock(mutex_);
        while (!finished_) {
            const int watched = testNumber_;
            if (!changed_.wait_for(lock, kHangLimit, [&] { return finished_ || testNumber_ != watched; })) {
                std::fprintf(stderr, "the test %s did not finish within %lld s; ending the run\n", testName_.c_str(),
                             static_cast<long long>(kHangLimit.count()));
                std::abort();
            }
        }
    }

    QTimer poll_;
    std::thread hangGuard_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int testNumber_ = 0;
    std::string testName_;
    bool finished_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale::c());
    QApplication application(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("PT Sans")});
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    testing::InitGoogleTest(&argc, argv);
    auto* watchdog = new ModalWatchdog();
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(watchdog);
    const int result = RUN_ALL_TESTS();
    listeners.Release(watchdog);
    delete watchdog;
    return result;
}
