/*
 * Drives ReportRunner through the Qt event loop with recording shell and message objects. Each
 * test starts a report and waits, under a watchdog, on the Finished or Progress signal, then
 * checks the Progress steps, the file the shell was asked to open, the written report and any
 * shown messages. The tests cover a complete run, a restart requested mid-run with changed values,
 * and destroying the runner mid-run. The fixture writes defaults and results into sources before
 * each test, and MakeRunner points the runner at a temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "files/Utf8Path.h"
#include "report/qt/ReportRunner.h"
#include "tests/report/core/ReportFixture.h"

namespace zef::test {
namespace {

using testing::HasSubstr;

// Upper bound for each wait, so a runner that never finishes fails an assertion instead of hanging
// the test.
constexpr int kWatchdogMs = 5000;

// The first argument of each recorded Progress emission, in emission order.
std::vector<int> Steps(const QSignalSpy& progress)
{
    std::vector<int> steps;
    for (const QList<QVariant>& arguments : progress)
        steps.push_back(arguments.at(0).toInt());
    return steps;
}

std::vector<int> ZeroTo(int last)
{
    std::vector<int> steps;
    for (int i = 0; i <= last; ++i)
        steps.push_back(i);
    return steps;
}

// Makes `directory` the current directory for the life of the guard.
class CurrentDirectoryGuard {
public:
    // previous_ is captured before the switch, so the destructor can restore the original
    // directory.
    explicit CurrentDirectoryGuard(const std::filesystem::path& directory) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(directory);
    }
    ~CurrentDirectoryGuard() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

class ReportRunnerTest : public testing::Test {
protected:
    ReportRunnerTest() { sources.WriteDefaultsAndResults(); }

    std::unique_ptr<ReportRunner> MakeRunner()
    {
        auto runner = std::make_unique<ReportRunner>(sources.Data(), shell, messages);
        runner->SetOutputDirectory(directory.path());
        return runner;
    }

    ReportSources sources;
    RecordingShell shell;
    RecordingMessages messages;
    TempFolder directory;
};

TEST_F(ReportRunnerTest, ProgressGoesFrom0To39ThroughTheEventLoopIntoTheCurrentDirectory)
{
    // This runner gets no SetOutputDirectory call, so its report is expected in the current
    // directory, which the guard points at the temporary folder.
    CurrentDirectoryGuard inDirectory(directory.path());
    ReportRunner runner(sources.Data(), shell, messages);
    QSignalSpy progress(&runner, &ReportRunner::Progress);
    QSignalSpy finished(&runner, &ReportRunner::Finished);

    runner.StartReport();
    EXPECT_TRUE(runner.IsRunning());
    // StartReport returns before any step runs; the steps are processed only when the event loop
    // spins.
    EXPECT_EQ(progress.count(), 0) << "the steps wait for the event loop";
    ASSERT_TRUE(finished.wait(kWatchdogMs));
    // Lets events queued after Finished run, so a late emission or a second open would show up in
    // the counts.
    QTest::qWait(20);

    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(Steps(progress), ZeroTo(39));
    const std::filesystem::path file =
        std::filesystem::canonical(directory.path()) / std::filesystem::path(u8"Отчетzef.doc");
    EXPECT_EQ(shell.opened, std::vector<std::string>{PathText(file)});
    const std::string report = ReportIn(directory.path());
    EXPECT_THAT(report, HasSubstr(">- 102 кВт"));
    EXPECT_FALSE(HasBracketBeforeDigit(report));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ReportRunnerTest, SecondPressDuringARunStartsAgainWithTheNewValues)
{
    std::unique_ptr<ReportRunner> runner = MakeRunner();
    QSignalSpy progress(runner.get(), &ReportRunner::Progress);
    QSignalSpy finished(runner.get(), &ReportRunner::Finished);
    bool pressed = false;
    // Reacts once, at step 5 of the first run: it switches to the closed chamber and 250 kW, then
    // queues the second StartReport as a zero-delay event.
    QObject::connect(runner.get(), &ReportRunner::Progress, runner.get(), [&](int step) {
        if (step != 5 || pressed)
            return;
        pressed = true;
        sources.chamberType.Write(DataValue::Integer(1));
        sources.Set(names::kPower, DataValue::Real(250));
        sources.Set(names::kPowerInKilowatts, DataValue::Real(250));
        // The press arrives as its own event, between two timer ticks.
        QTimer::singleShot(0, runner.get(), [&] { runner->StartReport(); });
    });

    runner->StartReport();
    ASSERT_TRUE(finished.wait(kWatchdogMs));
    QTest::qWait(20);

    EXPECT_EQ(finished.count(), 1);
    const std::vector<int> steps = Steps(progress);
    // At least 46 steps: the first run got through 0..5 (six steps) before the 40 steps of a full
    // second run.
    ASSERT_GE(steps.size(), 46u);
    // Everything before the last 40 steps is the interrupted run, which must still count from 0
    // without gaps.
    const std::vector<int> firstRun(steps.begin(), steps.end() - 40);
    EXPECT_EQ(firstRun, ZeroTo(static_cast<int>(firstRun.size()) - 1));
    EXPECT_EQ(std::vector<int>(steps.end() - 40, steps.end()), ZeroTo(39));
    // The interrupted run neither finishes nor opens a file: one Finished and one open in all.
    EXPECT_EQ(shell.opened.size(), 1u);
    const std::string report = ReportIn(directory.path());
    // The report must reflect the values written during the run, not the first ones.
    EXPECT_THAT(report, HasSubstr("с закрытой камерой"));
    EXPECT_THAT(report, HasSubstr(">- 250 кВт"));
    EXPECT_FALSE(HasBracketBeforeDigit(report));
}

TEST_F(ReportRunnerTest, DestroyingTheRunnerDuringARunWritesNothing)
{
    std::unique_ptr<ReportRunner> runner = MakeRunner();
    QSignalSpy progress(runner.get(), &ReportRunner::Progress);
    runner->StartReport();
    // Waits until at least 20 steps have run, so destruction lands in the middle of a run.
    while (progress.count() < 20)
        ASSERT_TRUE(progress.wait(kWatchdogMs));

    runner.reset();
    // Gives any pending timer a chance to fire after destruction before checking that nothing was
    // written, opened or shown.
    QTest::qWait(50);

    EXPECT_FALSE(std::filesystem::exists(ReportFilePath(directory.path())));
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace zef::test
