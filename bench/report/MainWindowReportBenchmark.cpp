#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <filesystem>

#include "app/ProgramStart.h"
#include "app/ProgramStyle.h"
#include "tests/report/core/ReportFixture.h"

namespace zef {
namespace {

// What the user waits for: from the press of "Вывести отчет на печать" in the built main window,
// after one "Расчитать", to the report written in the current directory and the shell asked to
// open it, every step ticking through the application's event loop.
void BM_ReportFromTheMainWindowButton(benchmark::State& state)
{
    test::TempFolder directory;
    const std::filesystem::path previousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(directory.path());

    NamedValueStore store;
    test::RecordingMessages messages;
    test::RecordingShell shell;
    const ProgramServices services{store, messages, shell, [&directory] { return directory.path() / "zef.ft"; }};
    const std::unique_ptr<MainWindow> window = StartProgram({QStringLiteral("zef")}, services);
    window->RunCalculation();
    auto* reportButton = window->findChild<QPushButton*>(QStringLiteral("reportButton"));

    for (auto _ : state) {
        const std::size_t opened = shell.opened.size();
        reportButton->click();
        while (shell.opened.size() == opened && messages.shown.empty())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!messages.shown.empty() || static_cast<benchmark::IterationCount>(shell.opened.size()) != state.iterations())
        state.SkipWithError("a report was not written and opened");
    window->hide();
    std::filesystem::current_path(previousDirectory);
}
BENCHMARK(BM_ReportFromTheMainWindowButton)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zef
