#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QObject>

#include "report/qt/ReportRunner.h"
#include "tests/report/core/ReportFixture.h"

namespace zef {
namespace {

// The press of the report button to the end of the run, the timer ticking through an event loop
// as in the window: what the user waits for.
void BM_ReportRunnerThroughTheEventLoop(benchmark::State& state)
{
    test::ReportSources sources;
    sources.WriteDefaultsAndResults();
    test::RecordingShell shell;
    test::RecordingMessages messages;
    test::TempFolder directory;
    ReportRunner runner(sources.Data(), shell, messages);
    runner.SetOutputDirectory(directory.path());
    QEventLoop loop;
    QObject::connect(&runner, &ReportRunner::Finished, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        runner.StartReport();
        loop.exec();
    }
    if (static_cast<benchmark::IterationCount>(shell.opened.size()) != state.iterations()) {
        state.SkipWithError("a report was not opened");
    }
}
BENCHMARK(BM_ReportRunnerThroughTheEventLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zef
