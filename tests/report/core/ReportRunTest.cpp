/*
 * Runs ReportRun end to end against a ReportSources store, a recording shell and recording
 * messages, writing into a temporary folder. A run is started with Start and then driven by Step
 * until Step returns false. The values are taken once, when the run starts. The file is written
 * and handed to the shell at step 119 of 160, and progress is reported on steps 80 to 119. The
 * tests cover the template chosen by chamber type, the exact bytes written, HTML escaping and
 * empty text for unbound values. They also cover restarts in mid-run and the Russian messages
 * shown when the file cannot be written or the shell has no program to open it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "ReportFixture.h"
#include "ReportTemplateTable.h"
#include "VisibleText.h"
#include "files/Utf8Path.h"
#include "report/core/ReportRun.h"
#include "report/core/WriteFailureReason.h"
#include "resources/BuiltInTexts.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingSystemCalls.h"

namespace zef::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The value texts of the defaults' results, as the report must print them.
const std::vector<std::pair<std::string, std::string>> kDefaultTexts = {
    {"[1]", "102"},
    {"[2]", "92"},
    {"[3]", "8000"},
    {"[4]", "56"},
    {"[5]", "11.9"},
    {"[6]", "135.7"},
    {"[7]", "303.7"},
    {"[8]", "102"},
    {"[9]", "0.0844"},
    {"[10]", "3"},
    {"[11]", "1"},
    {"[12]", "1.2"},
    {"[13]", "0.1206"},
    {"[14]", "243.7578"},
    {"[15]", "1.68"},
    {"[16]", "2.8"},
    {"[17]", "1"},
    {"[18]", "0.1206"},
    {"[19]", "700х200"},
    {"[20]", "1"},
    {"[21]", "243.7578"},
    {"[22]", "250"},
    {"[23]", "; решетка\u00A0700х200,\u00A00.14\u00A0м2"},
};

// Replaces every occurrence of each placeholder with its default text. The closing bracket in each
// key keeps "[1]" from matching inside "[10]". Because the search restarts at the front after each
// replacement, no value may contain its own placeholder.
std::string WithValues(std::string text)
{
    for (const auto& [placeholder, value] : kDefaultTexts) {
        for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

class ReportRunTest : public testing::Test {
protected:
    // Every test starts from the default results; the chamber type is left unwritten, and the
    // first chamber case shows that this means open.
    ReportRunTest() { sources.WriteDefaultsAndResults(); }

    // The data function reads the store only when called, so each run sees the store as it is when
    // Start is called.
    ReportRun MakeRun() { return ReportRun(sources.Data(), shell, messages); }

    // Runs a report to its end and returns the number of steps it took.
    static int RunToEnd(ReportRun& run, const std::filesystem::path& directory)
    {
        // steps counts from 1 and adds one per Step that returned true; the cap of ten full runs
        // makes a run that never ends fail the test instead of hanging it.
        run.Start(directory);
        int steps = 1;
        while (run.Step()) {
            if (++steps > 10 * ReportRun::kStepsPerRun)
                break;
        }
        return steps;
    }

    std::string Report() { return ReportIn(directory.path()); }

    ReportSources sources;
    RecordingShell shell;
    RecordingMessages messages;
    TempFolder directory;
};

struct ChamberCase {
    const char* name;
    DataValue chamberType;
    std::vector<ExpectedParagraph> paragraphs;
};

TEST_F(ReportRunTest, DefaultsFillTheTemplateOfTheBoilerType)
{
    // Both an empty DataValue and the unknown integer 2 fall back to the open template, and the
    // text "1" selects the closed one just as the integer 1 does.
    const ChamberCase cases[] = {
        {"NeverChosenIsOpen", DataValue(), OpenChamberParagraphs()},
        {"OpenChamber", DataValue::Integer(0), OpenChamberParagraphs()},
        {"ClosedChamber", DataValue::Integer(1), ClosedChamberParagraphs()},
        {"ClosedChamberAsText", DataValue::Text("1"), ClosedChamberParagraphs()},
        {"UnknownTypeIsOpen", DataValue::Integer(2), OpenChamberParagraphs()},
    };
    for (const ChamberCase& c : cases) {
        SCOPED_TRACE(c.name);
        sources.chamberType.Write(c.chamberType);
        ReportRun run = MakeRun();
        RunToEnd(run, directory.path());

        const std::string report = Report();
        // No "[" followed by a digit remains, so every placeholder, including any with no data
        // item, was replaced.
        EXPECT_FALSE(HasBracketBeforeDigit(report));
        EXPECT_THAT(report, HasSubstr("<!--[if gte mso 9]><xml>\r\n <o:DocumentProperties>"));
        EXPECT_THAT(report, HasSubstr("</xml><![endif]-->"));
        const std::vector<VisibleParagraph> paragraphs = VisibleParagraphs(report);
        EXPECT_EQ(paragraphs.size(), c.paragraphs.size());
        if (paragraphs.size() != c.paragraphs.size())
            continue;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            SCOPED_TRACE("paragraph " + std::to_string(i + 1));
            // The expected paragraphs still hold placeholders; WithValues fills them with the
            // default texts before comparing.
            EXPECT_EQ(paragraphs[i].text, WithValues(c.paragraphs[i].text));
            EXPECT_EQ(paragraphs[i].alignment, c.paragraphs[i].alignment);
        }
    }
}

TEST_F(ReportRunTest, FormulaLinesCarryTheNumbers)
{
    const struct {
        const char* name;
        int chamberType;
        std::string supplyAirLine;
    } cases[] = {
        {"OpenChamberAddsCombustionAir", 0, Nbsp(3) + "V = 56 * 3 + 135.7 = 303.7 м^{3}/ч "},
        {"ClosedChamberTakesRoomAirOnly", 1, Nbsp(3) + "V = 56 * 3 = 303.7 м^{3}/ч "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sources.chamberType.Write(DataValue::Integer(c.chamberType));
        ReportRun run = MakeRun();
        RunToEnd(run, directory.path());
        const std::vector<VisibleParagraph> paragraphs = VisibleParagraphs(Report());
        // Both chambers yield as many paragraphs as the open template, so the formula paragraphs
        // sit at the same indices 15, 17, 19 and 21.
        EXPECT_EQ(paragraphs.size(), OpenChamberParagraphs().size());
        if (paragraphs.size() != OpenChamberParagraphs().size())
            continue;
        EXPECT_EQ(paragraphs[15].text, "Q_{max} = 102 * 859.8 / (92/100 * 8000) = 11.9 нм3/час");
        EXPECT_EQ(paragraphs[17].text, "V_{газа }= 11.9 * 9.5 * 1.2 = 135.7 м^{3}/ч");
        // The closed-chamber line leaves out the combustion air term yet still shows the stored
        // 303.7, because the report prints stored values rather than computing them.
        EXPECT_EQ(paragraphs[19].text, c.supplyAirLine);
        EXPECT_EQ(paragraphs[21].text, Nbsp(12) + "F = 303.7 / (3600 * 1) = 0.0844 м^{2}");
    }
}

TEST_F(ReportRunTest, FileIsTheTemplateBytesWithValuesAndOneMoreLineEnd)
{
    ReportRun run = MakeRun();
    RunToEnd(run, directory.path());
    const std::string bytes = ReadBytes(ReportFilePath(directory.path()));

    EXPECT_THAT(bytes, EndsWith("</html>\r\n\r\n"));
    EXPECT_FALSE(bytes.ends_with("\r\n\r\n\r\n"));
    const std::string_view templateBytes = FindBuiltInText("STR3").value();
    // Everything before "<body" must equal STR3 byte for byte, so the head is copied without
    // re-encoding.
    const std::size_t body = templateBytes.find("<body");
    EXPECT_EQ(bytes.substr(0, body), templateBytes.substr(0, body)) << "Windows-1251, unchanged";
    EXPECT_THAT(bytes, HasSubstr(">- 102 \xea\xc2\xf2, ")) << "\"- 102 кВт, \" in Windows-1251";
    // Every LF in the written file, values included, must follow a CR.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\n') {
            ASSERT_EQ(bytes[at - 1], '\r') << "at byte " << at;
        }
    }
}

TEST_F(ReportRunTest, ShorterSecondReportLeavesNothingOfTheFirst)
{
    // 500 nines make the first report longer than the second, so any tail the second write failed
    // to replace would show.
    sources.Set(names::kPowerInKilowatts, DataValue::Text(std::string(500, '9')));
    ReportRun run = MakeRun();
    RunToEnd(run, directory.path());
    const auto longSize = std::filesystem::file_size(ReportFilePath(directory.path()));

    sources.WriteDefaultsAndResults();
    RunToEnd(run, directory.path());

    // A report written into an empty folder gives the reference bytes of a report that had no
    // predecessor.
    TempFolder fresh;
    RunToEnd(run, fresh.path());
    const std::string second = ReadBytes(ReportFilePath(directory.path()));
    EXPECT_LT(second.size(), longSize);
    EXPECT_EQ(second, ReadBytes(ReportFilePath(fresh.path())));
}

TEST_F(ReportRunTest, TakesEveryValueWhenItStarts)
{
    ReportRun run = MakeRun();
    run.Start(directory.path());
    // Changed while the run collects its values, and later: too late for this report either way.
    for (int step = 0; step < 9; ++step)
        run.Step();
    sources.Set(names::kAirExchange, DataValue::Real(4));
    sources.Set(names::kGasConsumption, DataValue::Real(50));
    for (int step = 9; step < ReportRun::kStepsPerPhase; ++step)
        run.Step();
    sources.Set(names::kPowerInKilowatts, DataValue::Real(500));
    while (run.Step()) {
    }

    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("V = 56 * 3 + 135.7 = 303.7 м"));
    EXPECT_THAT(report, HasSubstr("= 11.9 нм3/час"));
    EXPECT_THAT(report, HasSubstr("- 102 кВт"));
}

TEST_F(ReportRunTest, EveryValueIsEscapedForHtml)
{
    // All five characters < > & " ' must come out as entities, so no raw tag from a value
    // survives.
    sources.Set(names::kExcessAir, DataValue::Text("<img src=x onerror=alert(1)> & \"'"));
    ReportRun run = MakeRun();
    RunToEnd(run, directory.path());
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("&lt;img src=x onerror=alert(1)&gt; &amp; &quot;&#39;"));
    EXPECT_THAT(report, testing::Not(HasSubstr("<img")));
}

TEST_F(ReportRunTest, ValuesNotConnectedPrintNothing)
{
    // Only the first two bindings are passed and the first is reset to an empty Binding. The first
    // value therefore prints as nothing (">-  кВт"), the second as 92, and the third, absent from
    // the list, prints as nothing too.
    std::vector<NamedValueStore::Binding> firstTwo(sources.bindings.begin(), sources.bindings.begin() + 2);
    firstTwo[0] = NamedValueStore::Binding();
    ReportRun run([&] { return TakeReportData(firstTwo, sources.chamberType); }, shell, messages);
    RunToEnd(run, directory.path());
    const std::string report = Report();
    EXPECT_FALSE(HasBracketBeforeDigit(report));
    EXPECT_THAT(report, HasSubstr(">-  кВт, мощность"));
    EXPECT_THAT(report, HasSubstr(">- 92 %, КПД"));
    EXPECT_THAT(report, HasSubstr(">-  ккал/нм3"));
}

TEST_F(ReportRunTest, StepsRunInFourPhasesAndOpenTheFinishedFileAtTheEnd)
{
    ReportRun run = MakeRun();
    std::vector<std::string> events;
    int step = 0;
    run.SetProgressHandler(
        [&](int i) { events.push_back("progress " + std::to_string(i) + " at step " + std::to_string(step)); });
    const std::filesystem::path file = ReportFilePath(directory.path());
    // The file is read at the moment it is opened; a leftover placeholder would show that the
    // shell was asked before the file was complete.
    shell.onOpen = [&](std::string_view target) {
        const std::string report = ReportIn(directory.path());
        events.push_back("open at step " + std::to_string(step) +
                         (HasBracketBeforeDigit(report) ? " with placeholders" : ""));
        EXPECT_EQ(target, PathText(file));
    };

    run.Start(directory.path());
    EXPECT_TRUE(run.IsRunning());
    std::vector<std::string> expected;
    for (int i = 0; i < ReportRun::kStepsPerPhase; ++i) {
        // Progress i is expected at step 80 + i, one report per step of the filling phase, with
        // step counting from 0.
        expected.push_back("progress " + std::to_string(i) + " at step " + std::to_string(80 + i));
    }
    expected.push_back("open at step 119");
    for (step = 0; step < ReportRun::kStepsPerRun - 1; ++step) {
        ASSERT_TRUE(run.Step()) << "step " << step;
        // The file exists only from step 119, the step that also opens it, so nothing is written
        // earlier in the run.
        EXPECT_EQ(std::filesystem::exists(file), step >= 119) << "step " << step;
    }
    // Step index kStepsPerRun - 1, the 160th, returns false and leaves the run idle, where a
    // further Step does nothing.
    EXPECT_FALSE(run.Step()) << "the 160th step ends the run";
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FALSE(run.Step()) << "idle: nothing to do";
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(file.is_absolute());
    EXPECT_TRUE(messages.shown.empty());
}

// The reason is told in the user's words, not in the system's English text.
TEST_F(ReportRunTest, UnwritableDirectoryIsReportedAndNothingIsOpened)
{
    std::ofstream(directory.path() / "plain-file") << "x";
    // create_directories on the report path puts a folder where the file should go.
    std::filesystem::create_directories(ReportFilePath(directory.path() / "taken"));
    const struct {
        const char* name;
        std::filesystem::path directory;
        std::string reason;
    } cases[] = {
        {"MissingDirectory", directory.path() / "missing", "папка не найдена"},
        {"DirectoryIsAFile", directory.path() / "plain-file", "папка не найдена"},
        {"ReportNameIsAFolder", directory.path() / "taken", "есть папка с таким именем"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        ReportRun run = MakeRun();
        RunToEnd(run, c.directory);
        EXPECT_TRUE(shell.opened.empty());
        // The message is a fixed lead-in, the full report path, a newline and the reason from
        // WriteFailureReason.
        const RecordedMessage refused{"ОШИБКА!!!", "Не удалось записать отчет в файл " +
                                                       PathText(ReportFilePath(c.directory)) + ":\n" + c.reason};
        EXPECT_EQ(messages.shown, std::vector<RecordedMessage>{refused});
    }
}

// A disk that fills up while the report is written: the previous report stays whole, nothing is
// left beside it, and the message names the file and the reason.
TEST_F(ReportRunTest, DiskFullWhileWritingKeepsThePreviousReportAndSaysSo)
{
    const auto file = ReportFilePath(directory.path());
    std::ofstream(file, std::ios::binary) << "previous report";
    FailingSystemCalls calls;
    // The first write call fails with the platform's disk-full code, ERROR_DISK_FULL on Windows
    // and ENOSPC elsewhere.
    calls.failFirst = FailingSystemCalls::kWrite;
#ifdef _WIN32
    calls.error = ERROR_DISK_FULL;
#else
    calls.error = ENOSPC;
#endif
    {
        // The failing calls are installed only while the run exists, so the checks below read the
        // disk normally.
        const ScopedSystemCalls scope(calls);
        ReportRun run = MakeRun();
        RunToEnd(run, directory.path());
    }
    EXPECT_TRUE(calls.Failed());
    EXPECT_EQ(ReadBytes(file), "previous report");
    // Only the report's own name remains in the folder: no partial or temporary file is left
    // beside the previous report.
    EXPECT_EQ(directory.Entries(), std::vector<std::string>{PathText(file.filename())});
    const RecordedMessage refused{"ОШИБКА!!!",
                                  "Не удалось записать отчет в файл " + PathText(file) + ":\nнет места на диске"};
    EXPECT_EQ(messages.shown, std::vector<RecordedMessage>{refused});
    EXPECT_TRUE(shell.opened.empty());
}

TEST(WriteFailureReason, NamesTheCommonReasonsInRussian)
{
    const struct {
        int errorNumber;
        const char* reason;
    } cases[] = {
        {EACCES, "нет права на запись"},
        {EPERM, "нет права на запись"},
        {ENOSPC, "нет места на диске"},
#ifdef EDQUOT
        {EDQUOT, "нет места на диске"},
#endif
        {EISDIR, "есть папка с таким именем"},
        {ENXIO, "это не обычный файл"},
        {EROFS, "файловая система доступна только для чтения"},
        {ENOENT, "папка не найдена"},
        {ENOTDIR, "папка не найдена"},
        {EFBIG, "файл слишком велик"},
        {EIO, "ошибка ввода-вывода"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteFailureReason(c.errorNumber), c.reason) << c.errorNumber;
    }
    // An error number with no wording of its own falls back to "системная ошибка" followed by the
    // number.
    EXPECT_EQ(WriteFailureReason(EMFILE), "системная ошибка " + std::to_string(EMFILE));
}

// The failure message for a report file in `directory` that must not be replaced.
#ifndef _WIN32
std::string FailureMessage(const std::filesystem::path& directory, const std::string& reason)
{
    return "Не удалось записать отчет в файл " + PathText(ReportFilePath(directory)) + ":\n" + reason;
}

// The note is written either way; only a shell that has no program for it gets a message, one,
// naming the written file by its full path, after the shell was asked.
TEST_F(ReportRunTest, AShellWithoutAProgramForTheNoteGetsOneMessageNamingTheWrittenFile)
{
    // The expected path is absolute because the shell and the message name the file by its full
    // path.
    const std::filesystem::path file = ReportFilePath(std::filesystem::absolute(directory.path()));
    const RecordedMessage notOpened{"Внимание", "Отчет записан в файл " + PathText(file) +
                                                    ", но на компьютере нет программы, которая его открывает."};
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "opens" : "no program");
        shell.opens = opens;
        shell.opened.clear();
        messages.shown.clear();
        // Removing the file before each pass proves the report is written again whether or not the
        // shell can open it.
        std::filesystem::remove(file);
        // The message may only come after the shell has been asked, so none may be recorded when
        // onOpen runs.
        shell.onOpen = [&](std::string_view) {
            EXPECT_TRUE(messages.shown.empty()) << "told before the shell answered";
        };
        ReportRun run = MakeRun();
        RunToEnd(run, directory.path());
        EXPECT_TRUE(run.Written());
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(shell.opened, std::vector<std::string>{PathText(file)});
        EXPECT_EQ(messages.shown, opens ? std::vector<RecordedMessage>() : std::vector<RecordedMessage>{notOpened});
    }
}

// A shell that learns only later that no program took the note says so then, even when the run
// (and the window with it) is gone by that time.
TEST_F(ReportRunTest, AShellThatFailsLaterGetsTheMessageAfterTheRunIsGone)
{
    const std::filesystem::path file = ReportFilePath(std::filesystem::absolute(directory.path()));
    {
        ReportRun run = MakeRun();
        RunToEnd(run, directory.path());
    }
    ASSERT_EQ(shell.failureWatches.size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
    shell.failureWatches[0]();
    const RecordedMessage notOpened{"Внимание", "Отчет записан в файл " + PathText(file) +
                                                    ", но на компьютере нет программы, которая его открывает."};
    EXPECT_EQ(messages.shown, std::vector<RecordedMessage>{notOpened});
}

TEST_F(ReportRunTest, FifoInTheReportsPlaceGetsTheFailureMessage)
{
    const auto file = ReportFilePath(directory.path());
    // A FIFO with no reader could block the report as it opens the file, so the first run goes
    // into a child whose hang is detected.
    ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0);
    const ChildEnd end = RunInChild([&] {
        ReportRun run = MakeRun();
        RunToEnd(run, directory.path());
        return 0;
    });
    ASSERT_FALSE(end.hung) << "the report waited on the FIFO";
    // Once the child has shown that the run does not hang, a second run in this process exposes
    // its messages and shell calls for checking.
    ReportRun run = MakeRun();
    RunToEnd(run, directory.path());
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "ОШИБКА!!!");
    EXPECT_EQ(messages.shown[0].text, FailureMessage(directory.path(), "это не обычный файл"));
    struct stat status {};
    // lstat confirms the FIFO is still in place, neither replaced nor followed.
    ASSERT_EQ(::lstat(file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(ReportRunTest, ReadOnlyReportFileGetsTheFailureMessage)
{
    if (!CanActAsNobody())
        GTEST_SKIP() << kNeedsNobody;
    const auto file = ReportFilePath(directory.path());
    std::ofstream(file) << "the previous report";
    // The previous report is read-only and, like the folder, owned by the nobody account, which
    // the child runs as.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    GiveTo(file, kNobody);
    GiveTo(directory.path(), kNobody);
    // The child's recorders are not visible here, so it reports its outcome through exit codes 0
    // to 4.
    const ChildEnd end = RunInChild(
        [&] {
            ReportRun run = MakeRun();
            RunToEnd(run, directory.path());
            if (!shell.opened.empty())
                return 2;
            if (messages.shown.size() != 1)
                return 3;
            return messages.shown[0].text == FailureMessage(directory.path(), "нет права на запись") ? 0 : 4;
        },
        Account::Nobody);
    EXPECT_EQ(end.exitCode, 0) << "2: opened, 3: not one message, 4: another message";
    EXPECT_EQ(ReadBytes(file), "the previous report");
}
#else
TEST_F(ReportRunTest, FifoOrReadOnlyFileOfASecondAccountInTheReportsPlace)
{
    GTEST_SKIP() << "FIFOs and a second account are POSIX things; the Windows refusals are in test_files";
}
#endif

TEST_F(ReportRunTest, StartDuringARunStartsAfreshWithTheNewValues)
{
    const struct {
        const char* name;
        int restartAtStep;  // after this many steps; -1: from inside the handler of progress 5
    } cases[] = {
        {"WhileCollectingValues", 20}, {"WhileMakingPlaceholders", 60}, {"WhileFilling", 100},
        {"WhileSettling", 150},        {"FromTheProgressHandler", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sources.WriteDefaultsAndResults();
        sources.chamberType.Write(DataValue::Integer(0));
        shell.opened.clear();
        std::filesystem::remove(ReportFilePath(directory.path()));
        ReportRun run = MakeRun();
        std::vector<int> progress;
        // The restart switches to a closed chamber and 250 kW before calling Start, so a report
        // with the old values would fail the checks below.
        auto restart = [&] {
            sources.chamberType.Write(DataValue::Integer(1));
            sources.Set(names::kPower, DataValue::Real(250));
            sources.Set(names::kPowerInKilowatts, DataValue::Real(250));
            run.Start(directory.path());
        };
        run.SetProgressHandler([&](int i) {
            progress.push_back(i);
            // The size check makes only the first run's progress 5 restart; the second run reaches
            // its progress 5 with 12 entries recorded.
            if (c.restartAtStep < 0 && i == 5 && progress.size() == 6)
                restart();
        });

        run.Start(directory.path());
        for (int step = 0; step < c.restartAtStep; ++step)
            run.Step();
        if (c.restartAtStep >= 0)
            restart();
        while (run.Step()) {
        }

        // A restart at step 150 comes after step 119 of the first run, which has already opened a
        // report, so the shell is asked twice.
        const bool firstRunFinished = c.restartAtStep >= 120;
        EXPECT_EQ(shell.opened.size(), firstRunFinished ? 2u : 1u);
        // Steps before 80 report no progress and each step from 80 to 119 reports one, capped at
        // 40. A restart after 100 steps gives 20, plus 40 from the second run, 60 in all; the
        // handler case gives progress 0 to 5, which is 6.
        const int progressBeforeRestart = c.restartAtStep < 0 ? 6 : std::clamp(c.restartAtStep - 80, 0, 40);
        EXPECT_EQ(progress.size(), static_cast<std::size_t>(progressBeforeRestart + 40));
        const std::string report = Report();
        // Only the second run's values appear: the closed template and 250 kW, with every
        // placeholder filled.
        EXPECT_THAT(report, HasSubstr("с закрытой камерой"));
        EXPECT_THAT(report, HasSubstr(">- 250 кВт"));
        EXPECT_THAT(report, HasSubstr("Q<sub>max</sub> = 250 * 859.8"));
        EXPECT_FALSE(HasBracketBeforeDigit(report));
    }
}

}  // namespace
}  // namespace zef::test
