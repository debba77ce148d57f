// First paint of zef.exe against two windows under the same Wine: one with one label (the goal's
// peer) and one with the same controls as zef.exe's first page and nothing behind them (the floor
// that so many windows set under Wine). Each round starts each program (rotating which goes
// first) and measures the wall time from starting the process to the moment its message loop
// first waits for input, which is after the window's first paint (WaitForInputIdle); then the
// process is ended (so zef.exe saves nothing). Prints each program's median (and fastest) time and
// the ratio of zef.exe's median to each other's; the goal is at most 1.2 against the one-label
// window.
//
//   bench_first_paint [--rounds N] [PROGRAM PEER FLOOR]
//
// PROGRAM, PEER and FLOOR (zef.exe, the one-label window and the same-controls window by default)
// let other builds be compared the same way.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Milliseconds from starting `program` to its first wait for input; negative when it did not
// start or did not get there within 30 s.
double MillisecondsToFirstPaint(const wchar_t* program)
{
    LARGE_INTEGER frequency, start, idle;
    QueryPerformanceFrequency(&frequency);
    std::wstring commandLine = std::wstring(L"\"") + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    const DWORD waited = WaitForInputIdle(process.hProcess, 30000);
    QueryPerformanceCounter(&idle);
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (waited != 0)
        return -1;
    return 1000.0 * static_cast<double>(idle.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    int rounds = 11;
    int next = 1;
    if (next + 1 < argc && std::wcscmp(argv[next], L"--rounds") == 0) {
        rounds = std::max(1, _wtoi(argv[next + 1]));
        next += 2;
    }
    const wchar_t* programs[] = {L"" ZEF_EXE, L"" ONE_LABEL_EXE, L"" SAME_CONTROLS_EXE};
    constexpr int kPrograms = sizeof programs / sizeof programs[0];
    if (next + kPrograms == argc) {
        for (int index = 0; index < kPrograms; ++index)
            programs[index] = argv[next + index];
    } else if (next != argc) {
        std::fwprintf(stderr, L"usage: bench_first_paint [--rounds N] [PROGRAM PEER FLOOR]\n");
        return 2;
    }
    // A first start of each, not counted: the files come into the cache, Wine's server is up.
    for (const wchar_t* program : programs) {
        if (MillisecondsToFirstPaint(program) < 0) {
            std::fwprintf(stderr, L"%ls did not start or paint\n", program);
            return 1;
        }
    }
    std::vector<double> times[kPrograms];
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < kPrograms; ++turn) {
            const int which = (round + turn) % kPrograms;
            const double milliseconds = MillisecondsToFirstPaint(programs[which]);
            if (milliseconds < 0) {
                std::fwprintf(stderr, L"%ls did not start or paint\n", programs[which]);
                return 1;
            }
            times[which].push_back(milliseconds);
        }
    }
    std::printf("first paint under Wine, %d rounds: median (fastest)\n", rounds);
    double medians[kPrograms];
    for (int index = 0; index < kPrograms; ++index) {
        medians[index] = Median(times[index]);
        std::printf("  %8.1f ms (%.1f ms)  %ls\n", medians[index],
                    *std::min_element(times[index].begin(), times[index].end()), programs[index]);
    }
    std::printf("  ratio of the medians to the one-label window %.2f (goal: at most 1.2)\n", medians[0] / medians[1]);
    std::printf("  ratio of the medians to the same controls with nothing behind them %.2f\n", medians[0] / medians[2]);
    return 0;
}
