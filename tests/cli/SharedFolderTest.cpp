// zef-calc writing its report into a sticky folder that every user may write (such as /tmp),
// where another user can plant links and files: a link of theirs is never followed, wherever it
// stands in the path, and only this user's own leftover temporary files are cleaned up.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZefCalcProcess.h"

namespace zef::test {
namespace {

class SharedFolder : public testing::Test {
protected:
    SharedFolder()
    {
        std::filesystem::create_directory(shared_);
        ::chmod(shared_.c_str(), 01777);
        WriteBytes(folder_ / "zef.ft", "[save]\r\n");
    }

    ZefCalcRun Report(const std::filesystem::path& file)
    {
        ZefCalcRun run = RunZefCalc(ZEF_CALC, {"--inputs", (folder_ / "zef.ft").string(), "--report", file.string()},
                                    folder_.path());
        EXPECT_FALSE(run.hung);
        return run;
    }

    TempFolder folder_;
    const std::filesystem::path shared_ = folder_ / "shared";
};

// Another user's link to a folder only this user may enter, in the middle of the report's path:
// following it would overwrite this user's private file. The folder owner's own link is followed.
TEST_F(SharedFolder, AnotherUsersLinkInTheMiddleOfThePathIsNotFollowed)
{
    const std::filesystem::path secret = folder_ / "secret";
    std::filesystem::create_directory(secret);
    ::chmod(secret.c_str(), 0700);
    WriteBytes(secret / "victim", "this user's own");
    ::chmod((secret / "victim").c_str(), 0600);
    std::filesystem::create_directory_symlink(secret, shared_ / "planted");
    ASSERT_EQ(::lchown((shared_ / "planted").c_str(), kNobody, kNobody), 0);
    std::filesystem::create_directory_symlink(secret, shared_ / "own");

    const ZefCalcRun refused = Report(shared_ / "planted" / "victim");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.starts_with("zef-calc: ОШИБКА!!!: Не удалось записать отчет в файл ")) << refused.err;
    EXPECT_EQ(ReadBytes(secret / "victim"), "this user's own");
    EXPECT_EQ(TempFolder::EntriesOf(secret), std::vector<std::string>{"victim"});

    const ZefCalcRun followed = Report(shared_ / "own" / "report.doc");
    EXPECT_EQ(followed.exitCode, 0) << followed.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(secret / "report.doc"));
}

// Leftovers of the report's temporary files, as a killed run leaves them: another user's file of
// the same name pattern stays, this user's own is removed.
TEST_F(SharedFolder, OnlyThisUsersLeftoverTemporaryFilesAreRemoved)
{
    // No process has this id: both files look left behind by a run that was killed.
    const std::filesystem::path others = shared_ / ".report.doc.999999999-0.tmp";
    const std::filesystem::path own = shared_ / ".report.doc.999999999-1.tmp";
    WriteBytes(others, "another user's");
    ASSERT_EQ(::chown(others.c_str(), kNobody, kNobody), 0);
    WriteBytes(own, "left behind");

    const ZefCalcRun run = Report(shared_ / "report.doc");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(others), "another user's");
    EXPECT_FALSE(std::filesystem::exists(own));
}

}  // namespace
}  // namespace zef::test
