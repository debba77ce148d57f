#pragma once

// Runs zef-calc as a user runs it: a separate process with arguments, an optional standard
// input and a working folder; what it writes to standard output and error is kept. A run that
// does not end within its deadline is killed and counts as hung.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace zef::test {

struct ZefCalcRun {
    int exitCode = -1;  // -1 when it did not exit by itself
    bool hung = false;
    std::string out;
    std::string err;
};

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

// Runs the zef-calc at `program` in `folder` (which also takes its output files) as `account`.
inline ZefCalcRun RunZefCalc(const std::string& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& folder, const std::optional<std::string>& input = {},
                             Account account = Account::Same)
{
    const std::filesystem::path in = folder / ".zef-calc-in", out = folder / ".zef-calc-out",
                                err = folder / ".zef-calc-err";
    std::ofstream(in, std::ios::binary) << input.value_or("");
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Opened here, so that a child of another account still writes them.
    const int inFd = ::open(in.c_str(), O_RDONLY | O_CLOEXEC);
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    std::filesystem::remove(in);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

// zef-calc in `folder` on the saved inputs `folder`/zef.ft, with `arguments` after them; a hang
// fails the test.
inline ZefCalcRun RunZefCalcOnInputs(const std::filesystem::path& folder, std::vector<std::string> arguments,
                                     const std::optional<std::string>& input = {})
{
    arguments.insert(arguments.begin(), {"--inputs", (folder / "zef.ft").string()});
    ZefCalcRun run = RunZefCalc(ZEF_CALC, arguments, folder, input);
    EXPECT_FALSE(run.hung);
    return run;
}

}  // namespace zef::test
