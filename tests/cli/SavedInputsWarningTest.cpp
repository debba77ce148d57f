// zef-calc without --inputs reads the window's zef.ft from beside the program, or the user's own
// from the config folder where the program's folder is not theirs. A file that is not there is
// normal; a file that is there but cannot be read gets one warning line, and the defaults are
// calculated as before.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "encoding/Cp1251.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZefCalcProcess.h"

namespace zef::test {
namespace {

// A copy of zef-calc in a folder of its own, so that its zef.ft is the test's; the user's config
// folder is the test's too.
class SavedInputsWarning : public testing::Test {
protected:
    SavedInputsWarning()
    {
        std::filesystem::create_directories(program_);
        std::filesystem::create_directories(work_);
        std::filesystem::copy_file(ZEF_CALC, program_ / "zef-calc");
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            oldConfigHome_ = old;
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    ~SavedInputsWarning() override
    {
        oldConfigHome_ ? ::setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    }

    ZefCalcRun Run(Account account = Account::Same)
    {
        ZefCalcRun run = RunZefCalc((program_ / "zef-calc").string(), {}, work_, {}, account);
        EXPECT_FALSE(run.hung);
        return run;
    }

    // The results of the built-in values, with no zef.ft anywhere.
    std::string DefaultResults()
    {
        const ZefCalcRun run = Run();
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        return run.out;
    }

    static std::string Warning(const std::filesystem::path& file, const char* reason)
    {
        return "zef-calc: cannot read the saved inputs file \"" + file.string() + "\": " + reason +
               "; calculating without it\n";
    }

    TempFolder folder_;
    const std::filesystem::path program_ = folder_ / "program";
    const std::filesystem::path config_ = folder_ / "config";
    const std::filesystem::path work_ = folder_ / "work";
    std::optional<std::string> oldConfigHome_;
};

TEST_F(SavedInputsWarning, FileThatIsThereButCannotBeReadIsNamedWithItsReason)
{
    const std::string defaults = DefaultResults();
    const auto file = program_ / "zef.ft";
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* reason;
    } cases[] = {
        {"fifo", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0); },
         "Not a regular file"},
        {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }, "Is a directory"},
        {"link to nowhere",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink(at.parent_path() / "gone.ft", at); },
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(file);
        const ZefCalcRun run = Run();
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, Warning(file, c.reason));
        EXPECT_EQ(run.out, defaults);
        std::filesystem::remove(file);
    }
}

// An installed program: the program's folder and its zef.ft are root's, and the second account
// reads its own file, or root's zef.ft for starting values while it has none.
TEST_F(SavedInputsWarning, TheFileThatWouldBeReadIsNamedForASecondAccount)
{
    if (!CanActAsNobody())
        GTEST_SKIP() << kNeedsNobody;
    const std::string defaults = DefaultResults();
    const auto programFile = program_ / "zef.ft", ownFile = config_ / "zef" / "zef.ft";
    std::ofstream(programFile, std::ios::binary) << EncodeCp1251("[save]\r\nКПД=70\r\n");
    ASSERT_EQ(::chmod(programFile.c_str(), 0600), 0);

    ZefCalcRun run = Run(Account::Nobody);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, Warning(programFile, "Permission denied")) << "no file of its own: root's would be read";
    EXPECT_EQ(run.out, defaults);

    std::filesystem::create_directories(ownFile);
    run = Run(Account::Nobody);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, Warning(ownFile, "Is a directory")) << "its own file is read, root's is not";
    EXPECT_EQ(run.out, defaults);

    std::filesystem::remove(ownFile);
    std::ofstream(ownFile, std::ios::binary) << EncodeCp1251("[save]\r\nКПД=80\r\n");
    run = Run(Account::Nobody);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "") << "its own file is read; root's unreadable one does not matter";
    EXPECT_NE(run.out.find("  КПД котельной (котла), %: 80\n"), std::string::npos) << run.out;
}

// An installed program (bin/ beside share/zef/) reads the user's own file, and while that does not
// exist the zef.ft beside the program for starting values: a report named after either is refused,
// so that not even root, who could, writes a report over them.
TEST_F(SavedInputsWarning, AReportOverTheStartingValuesOfAnInstalledProgramIsRefused)
{
    const auto installed = folder_ / "usr";
    std::filesystem::create_directories(installed / "bin");
    std::filesystem::create_directories(installed / "share" / "zef");
    std::filesystem::copy_file(ZEF_CALC, installed / "bin" / "zef-calc");
    const auto startingValues = installed / "bin" / "zef.ft";
    const std::string bytes = EncodeCp1251("[save]\r\nКПД=70\r\n");
    std::ofstream(startingValues, std::ios::binary) << bytes;

    const ZefCalcRun run =
        RunZefCalc((installed / "bin" / "zef-calc").string(), {"--report", startingValues.string()}, work_);
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "zef-calc: --report: \"" + startingValues.string() +
                           "\" is the saved inputs file, which zef-calc never writes\n");
    EXPECT_EQ(ReadBytes(startingValues), bytes);
}

}  // namespace
}  // namespace zef::test
