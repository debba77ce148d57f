#include <benchmark/benchmark.h>

#include "report/core/RenderReport.h"
#include "report/core/ReportFile.h"
#include "report/core/ReportRun.h"
#include "tests/report/core/ReportFixture.h"

#ifdef ZEF_BENCH_QT
#include <QApplication>

#include "app/ProgramStyle.h"
#endif

namespace zef {
namespace {

// The run from Start to its last step, writing "Отчетzef.doc" into a temporary directory.
void BM_ReportRunSteppedInALoop(benchmark::State& state)
{
    test::ReportSources sources;
    sources.WriteDefaultsAndResults();
    test::RecordingShell shell;
    test::RecordingMessages messages;
    test::TempFolder directory;
    ReportRun run(sources.Data(), shell, messages);
    for (auto _ : state) {
        run.Start(directory.path());
        while (run.Step()) {
        }
    }
    if (static_cast<benchmark::IterationCount>(shell.opened.size()) != state.iterations()) {
        state.SkipWithError("a report was not opened");
    }
}
BENCHMARK(BM_ReportRunSteppedInALoop)->Unit(benchmark::kMillisecond)->UseRealTime();

// The report made in one piece without the file: the template, all 40 placeholders filled, the
// Windows-1251 bytes.
void BM_RenderReport(benchmark::State& state)
{
    test::ReportSources sources;
    sources.WriteDefaultsAndResults();
    const ReportTemplates templates;
    const ReportData data = TakeReportData(sources.store);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderReport(templates, data));
    }
}
BENCHMARK(BM_RenderReport)->Unit(benchmark::kMillisecond);

// The file write alone (temporary file, flush to the disk, rename): the share of the disk.
void BM_WriteReportFile(benchmark::State& state)
{
    test::ReportSources sources;
    sources.WriteDefaultsAndResults();
    const std::string bytes = RenderReport(ReportTemplates(), TakeReportData(sources.store));
    test::TempFolder directory;
    test::RecordingMessages messages;
    const std::filesystem::path file = ReportFilePath(directory.path());
    for (auto _ : state) {
        if (!WriteReportFile(file, bytes, messages))
            state.SkipWithError(messages.shown.back().text.c_str());
    }
}
BENCHMARK(BM_WriteReportFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zef

int main(int argc, char** argv)
{
#ifdef ZEF_BENCH_QT
    // The main window variant needs widgets; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zef::ApplyProgramStyle(application);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
