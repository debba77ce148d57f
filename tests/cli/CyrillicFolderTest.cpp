// zef-calc in a folder whose name is Cyrillic, as Russian users name theirs: the saved inputs
// read from there, by name and beside the program, and the report written there under a Cyrillic
// name, give what the same run gives in a folder with a Latin name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "encoding/Cp1251.h"
#include "files/Utf8Path.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZefCalcProcess.h"

namespace zef::test {
namespace {

std::string SavedInputs(const char* power)
{
    return EncodeCp1251(std::string("[save]\r\nмощность котельной=") + power + "\r\nобъем котельной=80\r\n");
}

class CyrillicFolder : public testing::Test {
protected:
    CyrillicFolder()
    {
        std::filesystem::create_directories(projects_);
        std::filesystem::create_directories(latin_);
        WriteBytes(projects_ / "zef.ft", SavedInputs("250"));
        WriteBytes(latin_ / "zef.ft", SavedInputs("102"));
        // The same room typed on the command line in the folder with a Latin name.
        reference_ =
            RunZefCalc(ZEF_CALC, {"--inputs", PathText(latin_ / "zef.ft"), "--power", "250", "--report"}, latin_);
        EXPECT_EQ(reference_.exitCode, 0) << reference_.err;
    }

    TempFolder temp_;
    const std::filesystem::path projects_ = temp_.path() / u8"Проекты котельных";
    const std::filesystem::path latin_ = temp_.path() / "latin";
    ZefCalcRun reference_;
};

TEST_F(CyrillicFolder, SavedInputsAndReportNamedOnTheCommandLine)
{
    const std::filesystem::path report = projects_ / u8"Отчет котельной.doc";
    const ZefCalcRun run =
        RunZefCalc(ZEF_CALC, {"--inputs", PathText(projects_ / "zef.ft"), "--report", PathText(report)}, latin_);
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, reference_.out);
    EXPECT_EQ(ReadBytes(report), ReadBytes(latin_ / u8"Отчетzef.doc"));
    EXPECT_EQ(TempFolder::EntriesOf(projects_), (std::vector<std::string>{"zef.ft", PathText(report.filename())}));
}

TEST_F(CyrillicFolder, SavedInputsBesideTheProgramAndTheReportInTheWorkingFolder)
{
    const std::filesystem::path program = projects_ / std::filesystem::path(ZEF_CALC).filename();
    std::filesystem::copy_file(ZEF_CALC, program);
    const ZefCalcRun run = RunZefCalc(PathText(program), {"--report"}, projects_);
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, reference_.out);
    EXPECT_EQ(ReadBytes(projects_ / u8"Отчетzef.doc"), ReadBytes(latin_ / u8"Отчетzef.doc"));
}

}  // namespace
}  // namespace zef::test
