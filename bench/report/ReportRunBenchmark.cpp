#include <benchmark/benchmark.h>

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
    ReportRun run(sources.bindings, sources.chamberType, shell, messages);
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

// The fill phase's work without the file: join, replace and split for all 40 placeholders.
void BM_ReportFillWithoutFile(benchmark::State& state)
{
    const ReportTemplates templates;
    const DocumentLines& lines = templates.ForChamberType(0);
    for (auto _ : state) {
        DocumentLines document = lines;
        for (int i = 1; i <= ReportRun::kStepsPerPhase; ++i) {
            const std::string placeholder = std::string("[").append(std::to_string(i)).append("]");
            document = SplitIntoLines(ReplaceEveryOccurrence(JoinWithLineEnds(document), placeholder, "303.7"));
        }
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_ReportFillWithoutFile)->Unit(benchmark::kMillisecond);

// The file write alone (temporary file, flush to the disk, rename): the share of the disk.
void BM_WriteReportFile(benchmark::State& state)
{
    const ReportTemplates templates;
    const std::string document = JoinWithLineEnds(templates.ForChamberType(0));
    test::TempFolder directory;
    const std::filesystem::path file = ReportFilePath(directory.path());
    for (auto _ : state) {
        std::error_code error;
        if (!WriteReportFile(file, document, &error))
            state.SkipWithError(error.message().c_str());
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
