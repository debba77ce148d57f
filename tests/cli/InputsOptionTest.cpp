// zef-calc --inputs FILE: a file that cannot be loaded stops the program with one line that
// names the file and the reason, before any result is printed.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZefCalcProcess.h"

namespace zef::test {
namespace {

class InputsOption : public testing::Test {
protected:
    // Runs zef-calc with `inputs` as `account`.
    ZefCalcRun RunWithInputs(const std::filesystem::path& inputs, Account account = Account::Same)
    {
        return RunZefCalc(ZEF_CALC, {"--unit", "kW", "--inputs", inputs.string()}, folder_.path(), {}, account);
    }

    TempFolder folder_;
};

TEST_F(InputsOption, FileThatCannotBeLoadedStopsWithOneLine)
{
    // A real file here makes the last case's path pass through a file, which gives "Not a
    // directory".
    std::ofstream(folder_ / "zef.ft") << "[save]\r\n";
    // A named pipe exists but is no regular file; reading one with no writer would wait, which the
    // hung check below catches.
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
        const ZefCalcRun run = RunWithInputs(c.file);
        EXPECT_FALSE(run.hung);
        // A run that hung has no exit status or output worth checking, so its remaining checks are
        // skipped.
        if (run.hung)
            continue;
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // The message names the path exactly as given on the command line, followed by the reason
        // text.
        EXPECT_EQ(run.err, "zef-calc: cannot read the inputs file \"" + c.file.string() + "\": " + c.reason + "\n");
    }
}

TEST_F(InputsOption, FileWithoutTheRightToReadStopsWithOneLine)
{
    if (!CanActAsNobody())
        GTEST_SKIP() << kNeedsNobody;
    const auto file = folder_ / "zef.ft";
    std::ofstream(file) << "[save]\r\n";
    // Mode 0600 leaves the file readable only by its owner, so the run as nobody is refused with
    // "Permission denied".
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    const ZefCalcRun run = RunWithInputs(file, Account::Nobody);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zef-calc: cannot read the inputs file \"" + file.string() + "\": Permission denied\n");
}

TEST_F(InputsOption, ReadableFileIsCalculated)
{
    // A "[save]" section with no values is enough to load, and the run then prints results.
    std::ofstream(folder_ / "zef.ft") << "[save]\r\n";
    const ZefCalcRun run = RunWithInputs(folder_ / "zef.ft");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out, "");
}

}  // namespace
}  // namespace zef::test
