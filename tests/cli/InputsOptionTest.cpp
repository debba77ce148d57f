// zef-calc --inputs FILE: a file that cannot be loaded stops the program with one line that
// names the file and the reason, before any result is printed.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/ChildProcess.h"

namespace zef::test {
namespace {

struct CalcRun {
    ChildEnd end;
    std::string out;
    std::string err;
};

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InputsOption : public testing::Test {
protected:
    InputsOption()
        : folder_(std::filesystem::temp_directory_path() /
                  ("zef-cli-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~InputsOption() override { std::filesystem::remove_all(folder_); }

    // Runs zef-calc with `inputs` as `account`; its standard output and error go to files.
    CalcRun RunWithInputs(const std::filesystem::path& inputs, Account account = Account::Same) {
        const auto out = folder_ / "out.txt";
        const auto err = folder_ / "err.txt";
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const pid_t child = StartChild(
            [&] {
                ::dup2(outFd, STDOUT_FILENO);
                ::dup2(errFd, STDERR_FILENO);
                ::execl(ZEF_CALC, ZEF_CALC, "--unit", "kW", "--inputs", inputs.c_str(), nullptr);
                return 126;
            },
            account);
        CalcRun run{WaitForChild(child, std::chrono::seconds(20)), {}, {}};
        ::close(outFd);
        ::close(errFd);
        run.out = Read(out);
        run.err = Read(err);
        return run;
    }

    std::filesystem::path folder_;
};

TEST_F(InputsOption, FileThatCannotBeLoadedStopsWithOneLine) {
    std::ofstream(folder_ / "zef.ft") << "[save]\r\n";
    ASSERT_EQ(::mkfifo((folder_ / "fifo.ft").c_str(), 0666), 0);
    std::filesystem::create_directory(folder_ / "folder.ft");
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {folder_ / "missing.ft", "No such file or directory"},
        {folder_ / "folder.ft", "Is a directory"},
        {folder_ / "fifo.ft", "Not a regular file"},
        {folder_ / "zef.ft" / "inside.ft", "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CalcRun run = RunWithInputs(c.file);
        EXPECT_FALSE(run.end.hung);
        if (run.end.hung) continue;
        EXPECT_EQ(run.end.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zef-calc: cannot read the inputs file \"" + c.file.string() +
                               "\": " + c.reason + "\n");
    }
}

TEST_F(InputsOption, FileWithoutTheRightToReadStopsWithOneLine) {
    if (!CanActAsNobody()) GTEST_SKIP() << kNeedsNobody;
    const auto file = folder_ / "zef.ft";
    std::ofstream(file) << "[save]\r\n";
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    const CalcRun run = RunWithInputs(file, Account::Nobody);
    EXPECT_EQ(run.end.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zef-calc: cannot read the inputs file \"" + file.string() + "\": Permission denied\n");
}

TEST_F(InputsOption, ReadableFileIsCalculated) {
    std::ofstream(folder_ / "zef.ft") << "[save]\r\n";
    const CalcRun run = RunWithInputs(folder_ / "zef.ft");
    EXPECT_EQ(run.end.exitCode, 0) << run.err;
    EXPECT_NE(run.out, "");
}

}  // namespace
}  // namespace zef::test
