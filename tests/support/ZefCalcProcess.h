#pragma once

// Runs zef-calc as a user runs it: a separate process with arguments, an optional standard
// input and a working folder; what it writes to standard output and error is kept. A run that
// does not end within its deadline is killed and counts as hung.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files/Utf8Path.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace zef::test {

struct ZefCalcRun {
    int exitCode = -1;  // -1 when it did not exit by itself
    bool hung = false;
    std::string out;
    std::string err;
};

// Where a run's standard output goes: a file the test reads back, or somewhere every write fails
// (on Linux /dev/full, "no space left on device"; on Windows a handle opened for reading only).
enum class StandardOutputTo { File, Unwritable };

// The lines of a text, each without its line end.
inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// The files that stand in for a zef-calc run's standard input, output and error, in the run's
// folder: the input written first, the output and error read back and all three removed after.
struct StreamFiles {
    StreamFiles(const std::filesystem::path& folder, const std::optional<std::string>& input)
        : in(folder / ".zef-calc-in"), out(folder / ".zef-calc-out"), err(folder / ".zef-calc-err")
    {
        std::ofstream(in, std::ios::binary) << input.value_or("");
    }
    void Collect(ZefCalcRun& run) const
    {
        run.out = ReadBytes(out);
        run.err = ReadBytes(err);
        for (const std::filesystem::path& file : {in, out, err})
            std::filesystem::remove(file);
    }
    std::filesystem::path in, out, err;
};

#ifdef _WIN32

// `argument` quoted for a Windows command line, as the C runtime's parser reads it back: inside
// quotes, backslashes are literal unless they come before a quote.
inline std::wstring QuotedArgument(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// A file handle that the child inherits.
inline HANDLE InheritedHandle(const std::filesystem::path& file, bool write)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(file.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                         write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs the zef-calc at `program` in `folder` (which also takes its output files). Windows has no
// second account to run it as: a test that needs one skips before it gets here.
inline ZefCalcRun RunZefCalc(const std::string& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& folder, const std::optional<std::string>& input = {},
                             Account = Account::Same, StandardOutputTo output = StandardOutputTo::File)
{
    const StreamFiles streams(folder, input);
    const std::filesystem::path &in = streams.in, &out = streams.out, &err = streams.err;
    const auto wide = [](const std::string& utf8) { return PathFromUtf8(utf8).wstring(); };
    std::wstring commandLine = QuotedArgument(wide(program));
    for (const std::string& argument : arguments)
        commandLine += L" " + QuotedArgument(wide(argument));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritedHandle(in, false);
    if (output == StandardOutputTo::Unwritable)
        std::ofstream(out, std::ios::binary).flush();
    startup.hStdOutput = InheritedHandle(out, output == StandardOutputTo::File);
    startup.hStdError = InheritedHandle(err, true);
    PROCESS_INFORMATION process{};
    ZefCalcRun run;
    if (::CreateProcessW(wide(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                         &startup, &process)) {
        if (::WaitForSingleObject(process.hProcess, 30000) == WAIT_TIMEOUT) {
            run.hung = true;
            ::TerminateProcess(process.hProcess, 1);
            ::WaitForSingleObject(process.hProcess, INFINITE);
        } else {
            DWORD code = 0;
            ::GetExitCodeProcess(process.hProcess, &code);
            run.exitCode = static_cast<int>(code);
        }
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "cannot start " << program << ": Windows error " << ::GetLastError();
    }
    for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
    streams.Collect(run);
    return run;
}

#else

// Runs the zef-calc at `program` in `folder` (which also takes its output files) as `account`.
inline ZefCalcRun RunZefCalc(const std::string& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& folder, const std::optional<std::string>& input = {},
                             Account account = Account::Same, StandardOutputTo output = StandardOutputTo::File)
{
    const StreamFiles streams(folder, input);
    const std::filesystem::path &in = streams.in, &out = streams.out, &err = streams.err;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Opened here, so that a child of another account still writes them.
    const int inFd = ::open(in.c_str(), O_RDONLY | O_CLOEXEC);
    const int outFd = output == StandardOutputTo::File
                          ? ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                          : ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t child = StartChild(
        [&] {
            if (inFd < 0 || outFd < 0 || errFd < 0 || ::chdir(folder.c_str()) != 0)
                return 126;
            ::dup2(inFd, STDIN_FILENO);
            ::dup2(outFd, STDOUT_FILENO);
            ::dup2(errFd, STDERR_FILENO);
            ::execv(program.c_str(), argv.data());
            return 127;
        },
        account);
    const ChildEnd end = WaitForChild(child, std::chrono::seconds(30));
    for (const int fd : {inFd, outFd, errFd})
        if (fd >= 0)
            ::close(fd);
    ZefCalcRun run;
    run.hung = end.hung;
    run.exitCode = end.exitCode;
    streams.Collect(run);
    return run;
}

#endif

// zef-calc in `folder` on the saved inputs `folder`/zef.ft, with `arguments` after them; a hang
// fails the test.
inline ZefCalcRun RunZefCalcOnInputs(const std::filesystem::path& folder, std::vector<std::string> arguments,
                                     const std::optional<std::string>& input = {},
                                     StandardOutputTo output = StandardOutputTo::File)
{
    arguments.insert(arguments.begin(), {"--inputs", PathText(folder / "zef.ft")});
    ZefCalcRun run = RunZefCalc(ZEF_CALC, arguments, folder, input, Account::Same, output);
    EXPECT_FALSE(run.hung);
    return run;
}

}  // namespace zef::test
