// Start-up benchmark: the main window built and shown exactly as the program does it, side by
// side with a bare QWidget of the same outer size (and the same with one label, to show what
// Qt's font set-up alone costs), each ending after its first paint on the offscreen platform.
// Every round starts each variant as child processes (alternating which
// goes first) and measures the wall time from spawn to exit and the child's peak resident
// memory; the medians and their ratios are printed.
//
//   bench_startup [--rounds N]

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramStart.h"
#include "app/ProgramStyle.h"
#include "tests/support/Recorders.h"

extern char** environ;

namespace {

// Ends the event loop once the watched window has had its first paint.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // exit, not quit: quit would close the window, which saves the inputs.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool seen_ = false;
};

// A variant that never paints would hang the run: end it as failed instead.
void LimitRunTime()
{
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); });
}

int RunMainWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    zef::ApplyProgramStyle(application);
    zef::NamedValueStore store;
    zef::test::RecordingMessages messages;
    zef::test::RecordingShell shell;
    QTemporaryDir folder;  // no saved inputs yet: the built-in defaults, as on a first run
    const zef::ProgramServices services{
        store, messages, shell, [&folder] { return std::filesystem::path(folder.path().toStdString()) / "zef.ft"; }};
    const std::unique_ptr<zef::MainWindow> window = zef::StartProgram(QApplication::arguments().mid(0, 1), services);
    // Painting happens in the event loop, so the watch still sees the first paint.
    FirstPaint watch(*window);
    LimitRunTime();
    return application.exec();
}

// The peer: a bare window of the same size. With `labelled`, it also shows one line of text,
// which makes Qt load its font database, as every window with text must.
int RunBareWindow(int argc, char** argv, bool labelled)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(zef::MainWindow::kOuterWidth, zef::MainWindow::kOuterHeight);
    if (labelled)
        new QLabel(QStringLiteral("Исходные данные"), &window);
    FirstPaint watch(window);
    window.show();
    LimitRunTime();
    return application.exec();
}

struct Sample {
    double wallMs;
    long peakKiB;
};

Sample RunChild(const char* self, const char* variant)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char* childArguments[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(variant),
                              nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, childArguments, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed\n", variant);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "main") == 0)
            return RunMainWindow(argc, argv);
        return RunBareWindow(argc, argv, std::strcmp(argv[2], "labelled") == 0);
    }

    int rounds = 21;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0)
        rounds = std::max(1, std::atoi(argv[2]));

    const char* const variants[] = {"bare", "labelled", "main"};
    std::vector<double> wall[3];
    std::vector<long> peak[3];
    for (const char* variant : variants)
        RunChild(argv[0], variant);  // warm the file cache
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 3; ++turn) {
            const int variant = (round + turn) % 3;  // rotate which variant goes first
            const Sample sample = RunChild(argv[0], variants[variant]);
            wall[variant].push_back(sample.wallMs);
            peak[variant].push_back(sample.peakKiB);
        }
    }
    const char* const titles[] = {"bare QWidget 351x550", "same with one QLabel", "zef main window"};
    std::printf("start-up to first paint, offscreen, median of %d runs each\n", rounds);
    std::printf("%-24s %12s %14s\n", "variant", "wall ms", "peak RSS KiB");
    double medianMs[3];
    long medianKiB[3];
    for (int v = 0; v < 3; ++v) {
        medianMs[v] = Median(wall[v]);
        medianKiB[v] = Median(peak[v]);
        std::printf("%-24s %12.1f %14ld\n", titles[v], medianMs[v], medianKiB[v]);
    }
    for (int peer = 0; peer < 2; ++peer)
        std::printf("main / %-20s wall %.2fx (goal <= 1.30x), memory %.2fx (goal <= 1.20x)\n", titles[peer],
                    medianMs[2] / medianMs[peer],
                    static_cast<double>(medianKiB[2]) / static_cast<double>(medianKiB[peer]));
    return 0;
}
