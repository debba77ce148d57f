// First paint of zef.exe against a window with one label, both under the same Wine: each round
// starts each program (alternating which goes first) and measures the wall time from starting
// the process to the moment its message loop first waits for input, which is after the window's
// first paint (WaitForInputIdle); then the process is ended (so zef.exe saves nothing). Prints
// each program's median (and fastest) time and the ratio of the medians; the goal is at most 1.2.
//
//   bench_first_paint [--rounds N] [PROGRAM PEER]
//
// PROGRAM and PEER (zef.exe and the one-label window by default) let two other builds be
// compared the same way.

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
    const wchar_t* programs[2] = {L"" ZEF_EXE, L"" ONE_LABEL_EXE};
    if (next + 2 == argc) {
        programs[0] = argv[next];
        programs[1] = argv[next + 1];
    } else if (next != argc) {
        std::fwprintf(stderr, L"usage: bench_first_paint [--rounds N] [PROGRAM PEER]\n");
        return 2;
    }
    // A first start of each, not counted: the files come into the cache, Wine's server is up.
    for (const wchar_t* program : programs) {
        if (MillisecondsToFirstPaint(program) < 0) {
            std::fwprintf(stderr, L"%ls did not start or paint\n", program);
            return 1;
        }
    }
    std::vector<double> times[2];
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round + turn) % 2;
            const double milliseconds = MillisecondsToFirstPaint(programs[which]);
            if (milliseconds < 0) {
                std::fwprintf(stderr, L"%ls did not start or paint\n", programs[which]);
                return 1;
            }
            times[which].push_back(milliseconds);
        }
    }
    const double program = Median(times[0]);
    const double peer = Median(times[1]);
    std::printf("first paint under Wine, %d rounds: median (fastest)\n", rounds);
    std::printf("  %8.1f ms (%.1f ms)  %ls\n", program, *std::min_element(times[0].begin(), times[0].end()),
                programs[0]);
    std::printf("  %8.1f ms (%.1f ms)  %ls\n", peer, *std::min_element(times[1].begin(), times[1].end()), programs[1]);
    std::printf("  ratio of the medians %.2f (goal: at most 1.2)\n", program / peer);
    return 0;
}
