/*
 * Runs the page tests in one QApplication whose default font is MS Sans Serif at 8 points, mapped
 * to available substitutes, under a 120-second watchdog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Ends the run with a failure when the tests hang (for example on an unexpected modal box).
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              // The predicate covers spurious wakeups and a notify sent before the wait starts;
              // _Exit skips destructors, so a hung test cannot block the exit.
              if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fputs("watchdog: the page tests hung\n", stderr);
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    // Declared last, so the mutex, condition variable and flag are built before the thread starts
    // using them.
    std::thread thread_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("PT Sans")});
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    testing::InitGoogleTest(&argc, argv);
    Watchdog watchdog(std::chrono::seconds(120));
    return RUN_ALL_TESTS();
}
