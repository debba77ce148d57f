// The desktop logging out or shutting down sends the window SIGTERM (SIGHUP when its terminal
// goes): the window closes as when closed by hand, its inputs saved, or the message shown where
// they cannot be.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#ifndef _WIN32
#include <signal.h>
#endif

#include <csignal>
#include <filesystem>
#include <memory>

#include "app/MainWindow.h"
#include "app/platform/CloseOnSessionEnd.h"
#include "calc/widgets/NumberField.h"
#include "encoding/Cp1251.h"
#include "tests/app/ProgramRig.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

class SessionEnd : public testing::Test, protected test::ProgramRig {
protected:
    // Sends this process `signal` and lets the event loop run until `window` is closed (or a
    // deadline passes).
    static void Deliver(int signal, const QWidget& window)
    {
        std::raise(signal);
        QElapsedTimer waited;
        waited.start();
        while (window.isVisible() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

#ifndef _WIN32

TEST_F(SessionEnd, TheWindowClosesAsByHandOnTermOrHangUp)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(savedInputs);
        const std::unique_ptr<MainWindow> window = Start();
        const CloseOnSessionEnd closeOnSessionEnd(*window);
        auto* efficiency = static_cast<NumberField*>(Part(*window, "efficiency"));
        efficiency->selectAll();
        QTest::keyClicks(efficiency, QStringLiteral("95"));

        Deliver(signal, *window);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_NE(DecodeCp1251(test::ReadBytes(savedInputs)).find("\r\nКПД=95\r\n"), std::string::npos);
    }
}

TEST_F(SessionEnd, InputsThatCannotBeSavedGetTheMessage)
{
    // A folder where the file should be: nothing can take the inputs.
    std::filesystem::create_directory(savedInputs);
    const std::unique_ptr<MainWindow> window = Start();
    const CloseOnSessionEnd closeOnSessionEnd(*window);
    Deliver(SIGTERM, *window);
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "ОШИБКА!!!");
    EXPECT_TRUE(messages.shown[0].text.starts_with("Не удалось сохранить исходные данные в файл "))
        << messages.shown[0].text;
}

// Once the window no longer closes on them, the signals are handled as before it did.
TEST_F(SessionEnd, TheSignalsFormerHandlingComesBack)
{
    QWidget window;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction saved[2]{};
    const int sessionEndSignals[] = {SIGTERM, SIGHUP};
    for (int i = 0; i < 2; ++i)
        ::sigaction(sessionEndSignals[i], &ignore, &saved[i]);
    {
        const CloseOnSessionEnd closeOnSessionEnd(window);
    }
    for (int i = 0; i < 2; ++i) {
        struct sigaction now {};
        ::sigaction(sessionEndSignals[i], &saved[i], &now);
        EXPECT_EQ(now.sa_handler, SIG_IGN) << sessionEndSignals[i];
    }
}

#endif

}  // namespace
}  // namespace zef
