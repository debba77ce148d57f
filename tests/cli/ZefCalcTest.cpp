// zef-calc run as a process: its output for one room as text and as JSON, its report, and its
// refusal of a wrong command line with one line and exit status 2.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "encoding/Cp1251.h"
#include "files/Utf8Path.h"
#include "tests/cli/JsonSyntax.h"
#include "tests/support/ZefCalcProcess.h"

namespace zef::test {
namespace {

// The built-in defaults, as a saved inputs file holds them.
const char* const kDefaultInputs =
    "[save]\r\nобъем котельной=56\r\nнизшая теплотворная способность=8000\r\nКПД=92\r\n"
    "мощность котельной=102\r\nкратность воздухообмена=3\r\nДопустимая скорость воздуха в решетке=1\r\n"
    "Коэффиц.избытка воздуха за котлами=1.2\r\n";

class ZefCalc : public testing::Test {
protected:
    ZefCalc()
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = std::filesystem::path(testing::TempDir()) / ("zef-calc-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        WriteInputs(kDefaultInputs);
    }
    ~ZefCalc() override { std::filesystem::remove_all(folder_); }

    void WriteInputs(const std::string& text)
    {
        std::ofstream(folder_ / "zef.ft", std::ios::binary) << EncodeCp1251(text);
    }

    // zef-calc on the test's saved inputs, with `arguments` after them.
    ZefCalcRun Run(std::vector<std::string> arguments, const std::optional<std::string>& input = {})
    {
        return RunZefCalcOnInputs(folder_, std::move(arguments), input);
    }

    std::filesystem::path folder_;
};

TEST_F(ZefCalc, PrintsTheSourceDataAndEveryResultUnderTheWindowsCaptions)
{
    const ZefCalcRun run = Run({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Исходные данные\n"
              "  Котлы с открытой камерой сгорания\n"
              "  Мощность котельной, Q: 102 кВт\n"
              "  КПД котельной (котла), %: 92\n"
              "  Низшая теплота сгорания газа, Qpн(ккал/нм3): 8000\n"
              "  Объем котельной, V (м3): 56\n"
              "  Требуемый воздухообмен в котельной, (1/час): 3\n"
              "  Допустимая скор. воздуха в решетке, v(м/с): 1\n"
              "  Коэффиц.избытка воздуха за котлами, alfa: 1.2\n"
              "Общие\n"
              "  Расход газа котельной, В(нм3/час): 11.9\n"
              "  Расход воздуха на технологические нужды, Lтехн(м3/ч): 135.7\n"
              "  Расход приточного воздуха, Lприт(м3/ч): 303.7\n"
              "  Расход вытяжного воздуха, Lвыт(м3/час): 168\n"
              "Жалюз. решетка\n"
              "  Живое сечение решетки, м2: 0.0844\n"
              "  Площадь решетки, м2: 0.1206\n"
              "  Выбор количества решеток, шт: 1\n"
              "  Размер решетки, мм: 700х200\n"
              "  Проверка площади одной решетки: F1 = 0.1206 м2; решетка 700х200, 0.14 м2\n"
              "Дефлектор\n"
              "  Расчетный диаметр дефлектора, мм: 243.7578\n"
              "  Выбор количества дефлекторов, шт: 1\n"
              "  Необходимый диаметр дефлектора, мм: 250\n"
              "Остекление\n"
              "  Площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных, м2: 1.68\n"
              "  Площадь остекления для котельных встроенных, пристроенных и крышных, м2: 2.8\n");
}

TEST_F(ZefCalc, JsonHoldsEveryNamedValueAndTheProposals)
{
    // 102 MW in a room with closed chambers; two grilles share 0.0667 m2 (0.0334 m2 each, which
    // 300х200's 0.06 m2 covers), three deflectors share 243.7578 mm (140.73 mm each). The efficiency is typed with a
    // capital exponent.
    const ZefCalcRun run = Run({"--json", "--unit", "МВт", "--chamber", "closed", "--grilles", "2", "--deflectors", "3",
                                "--efficiency", "9.2E1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "{\n"
              "  \"мощность котельной\": 102,\n"
              "  \"КПД\": 92,\n"
              "  \"низшая теплотворная способность\": 8000,\n"
              "  \"объем котельной\": 56,\n"
              "  \"кратность воздухообмена\": 3,\n"
              "  \"Допустимая скорость воздуха в решетке\": 1,\n"
              "  \"Коэффиц.избытка воздуха за котлами\": 1.2,\n"
              "  \"камеры сгорания\": 1,\n"
              "  \"мощность котельной в кВт\": 102000,\n"
              "  \"расход газа\": 11915.7,\n"
              "  \"Удельная потребность в воздухе для горения\": 135839,\n"
              "  \"Объем воздуха поступающий в котельную\": 168,\n"
              "  \"Объем воздуха выходящий из котельной\": 168,\n"
              "  \"Необходимая площадь решетки\": 0.0467,\n"
              "  \"Площадь решетки, м2\": 0.0667,\n"
              "  \"диаметр дефлектора\": 243.7578,\n"
              "  \"площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных\": 1.68,\n"
              "  \"площадь остекления для для котельных-встороенных, пристроенных и крышных\": 2.8,\n"
              "  \"Выбор количества решеток, шт\": 2,\n"
              "  \"Размер решетки, мм\": \"300х200\",\n"
              "  \"Проверка площади одной решетки\": \"F1 = 0.0334 м2; решетка 300х200, 0.06 м2\",\n"
              "  \"Выбор количества дефлекторов, шт\": 3,\n"
              "  \"Необходимый диаметр дефлектора, мм\": 150\n"
              "}\n");
}

TEST_F(ZefCalc, JsonShowsTextsAndEmptyValuesAsTheyAre)
{
    // A value of the file that is no number stays a text in its named value and counts as 0 (no
    // air exchange); a room too large to round its glazing areas leaves them unwritten.
    WriteInputs("[save]\r\nкратность воздухообмена=1\"5\r\nобъем котельной=1e300\r\n");
    const ZefCalcRun run = Run({"--json"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(JsonSyntax::Valid(run.out)) << run.out;
    EXPECT_NE(run.out.find("  \"кратность воздухообмена\": \"1\\\"5\",\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  \"площадь остекления для для котельных-встороенных, пристроенных и крышных\": null,\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  \"Объем воздуха поступающий в котельную\": 135.7,\n"), std::string::npos) << run.out;
}

// A hand-edited value that is no number: one warning names the file, the key and the text; the
// calculation reads it as empty, so does the report, and the exit status is that of the result.
TEST_F(ZefCalc, WarnsOfASavedTextThatIsNoNumber)
{
    WriteInputs("[save]\r\nкратность воздухообмена=<img src=x onerror=alert(1)>\r\n");
    const ZefCalcRun run = Run({"--report", "report.doc"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(LinesOf(run.err), std::vector<std::string>{"zef-calc: warning: " + (folder_ / "zef.ft").string() +
                                                         ": \"кратность воздухообмена\" = \"<img src=x "
                                                         "onerror=alert(1)>\" is not a number: the calculation "
                                                         "reads it as empty"});
    const std::string report = DecodeCp1251(ReadBytes(folder_ / "report.doc"));
    EXPECT_NE(report.find("- 0, необходимая кратность"), std::string::npos);
    EXPECT_EQ(report.find("onerror"), std::string::npos);

    // Given as an option instead, the saved text is not read: no warning.
    EXPECT_EQ(Run({"--air-exchange", "2"}).err, "");
}

// A value no boiler room can have: the window's message naming the field, nothing calculated,
// no report.
TEST_F(ZefCalc, AnImpossibleValueGetsTheWindowsMessageAndNoReport)
{
    const struct {
        std::vector<std::string> arguments;
        const char* line;
    } cases[] = {
        {{"--power", "-5"}, "zef-calc: ОШИБКА!!!: Мощность котельной должна быть больше нуля."},
        {{"--efficiency", "-1"}, "zef-calc: ОШИБКА!!!: КПД котельной должен быть больше нуля и не больше 100 %."},
        {{"--excess-air", "0,5"},
         "zef-calc: ОШИБКА!!!: Коэффициент избытка воздуха за котлами должен быть не меньше 1."},
        {{"--volume-from", "1", "1", "1", "2"}, "zef-calc: ОШИБКА!!!: Объем котельной не может быть отрицательным."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--report", "report.doc"});
        const ZefCalcRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, std::string(c.line) + "\n");
        EXPECT_FALSE(std::filesystem::exists(folder_ / "report.doc"));
    }
    // Possible though unusual: calculated.
    EXPECT_EQ(Run({"--efficiency", "40", "--excess-air", "2.5"}).exitCode, 0);
}

TEST_F(ZefCalc, JsonShowsValuesBeyondTheDoubleRangeAsNull)
{
    // 1e308 MW is 1e311 kW: the power in kW and the gas consumption are infinite.
    const ZefCalcRun run = Run({"--power", "1e308", "--unit", "МВт", "--json"});
    EXPECT_TRUE(JsonSyntax::Valid(run.out)) << run.out;
    EXPECT_NE(run.out.find("  \"мощность котельной в кВт\": null,\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  \"расход газа\": null,\n"), std::string::npos) << run.out;
}

TEST_F(ZefCalc, RoomVolumeFromTheRoomsDimensions)
{
    // 6 × 4 × 3.5 − 10 = 74 m3: the glazing areas are 0.03 and 0.05 m2 per m3.
    const ZefCalcRun run = Run({"--volume-from", "6", "4", "3.5", "10"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Объем котельной, V (м3): 74"), lines.end());
    EXPECT_EQ(lines.end()[-2],
              "  Площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных, м2: 2.22");
    EXPECT_EQ(lines.end()[-1], "  Площадь остекления для котельных встроенных, пристроенных и крышных, м2: 3.7");
}

// A decimal comma is the point and a blank between groups of three digits goes, as in the
// window's fields.
TEST_F(ZefCalc, OptionsTakeADecimalCommaAndThousandsSeparators)
{
    const struct {
        std::vector<std::string> arguments;
        const char* line;
    } cases[] = {
        {{"--power", "1,2"}, "  Мощность котельной, Q: 1.2 кВт"},
        {{"--excess-air", "1,15"}, "  Коэффиц.избытка воздуха за котлами, alfa: 1.15"},
        {{"--efficiency", "0,8"}, "  КПД котельной (котла), %: 0.8"},
        {{"--volume", "3,5"}, "  Объем котельной, V (м3): 3.5"},
        {{"--power", "1 500,5"}, "  Мощность котельной, Q: 1500.5 кВт"},
        {{"--power", "1\u00A0500,5"}, "  Мощность котельной, Q: 1500.5 кВт"},
        {{"--power", "12 345 678,5"}, "  Мощность котельной, Q: 12345678.5 кВт"},
        {{"--volume-from", "6", "4", "3,5", "10,5"}, "  Объем котельной, V (м3): 73.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ZefCalcRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = LinesOf(run.out);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << run.out;
    }
}

// The power unit and boiler type saved in zef.ft are the room's, unless an option says otherwise.
TEST_F(ZefCalc, SavedUnitAndBoilerTypeAreTheRooms)
{
    WriteInputs("[save]\r\nмощность котельной=12\r\nединицы мощности=МВт\r\nтип котлов=закрытая\r\n");
    std::vector<std::string> lines = LinesOf(Run({}).out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "  Котлы с закрытой камерой сгорания");
    EXPECT_EQ(lines[2], "  Мощность котельной, Q: 12 МВт");
    lines = LinesOf(Run({"--unit", "kW", "--chamber", "open"}).out);
    EXPECT_EQ(lines[1], "  Котлы с открытой камерой сгорания");
    EXPECT_EQ(lines[2], "  Мощность котельной, Q: 12 кВт");
}

// A saved text that names no unit or boiler type chooses none, as in the window: nothing is
// calculated (the window's message, exit status 1) unless an option or a CSV column gives one.
TEST_F(ZefCalc, AnUnknownSavedUnitOrBoilerTypeChoosesNone)
{
    for (const char* unit : {"мвт", "Мвт", "mw", "1", "мегаватт"}) {
        SCOPED_TRACE(unit);
        WriteInputs(std::string("[save]\r\nмощность котельной=12\r\nединицы мощности=") + unit + "\r\n");
        ZefCalcRun run = Run({});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "zef-calc: ОШИБКА!!!: Выберите единицы мощности котельной.\n");
        EXPECT_EQ(LinesOf(run.out)[2], "  Мощность котельной, Q: 12") << run.out;
        run = Run({"--unit", "MW"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(LinesOf(run.out)[2], "  Мощность котельной, Q: 12 МВт");
        run = Run({"--csv", "-"}, "power;unit\n12;МВт\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("\n12;МВт;"), std::string::npos) << run.out;
    }
    WriteInputs("[save]\r\nтип котлов=закрыт\r\n");
    ZefCalcRun run = Run({});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "zef-calc: not calculated: no boiler type chosen (the one saved names none of open, closed, "
              "открытая, закрытая)\n");
    run = Run({"--csv", "-"}, "power\n12\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("no boiler type chosen"), std::string::npos) << run.out;
    run = Run({"--chamber", "closed"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out)[1], "  Котлы с закрытой камерой сгорания");
    run = Run({"--csv", "-"}, "power;chamber\n12;closed\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// A room too large for every standard grille and deflector: the size fields say that none fits,
// in the text, the JSON and the CSV output.
TEST_F(ZefCalc, ARoomTooLargeForEveryStandardSizeSaysSo)
{
    const std::vector<std::string> lines = LinesOf(Run({"--volume", "4000"}).out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Размер решетки, мм: не найден"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Необходимый диаметр дефлектора, мм: не найден"), lines.end());
    const ZefCalcRun json = Run({"--volume", "4000", "--json"});
    EXPECT_NE(json.out.find("\"Размер решетки, мм\": \"не найден\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"Необходимый диаметр дефлектора, мм\": \"не найден\""), std::string::npos);
    EXPECT_TRUE(JsonSyntax::Valid(json.out)) << json.out;
    // Raised to four of each, the room has its sizes.
    const std::vector<std::string> four = LinesOf(Run({"--volume", "500", "--grilles", "4", "--deflectors", "4"}).out);
    EXPECT_EQ(
        std::count_if(four.begin(), four.end(), [](const std::string& line) { return line.ends_with("не найден"); }),
        0);
}

TEST_F(ZefCalc, AFailingStepGivesTheWindowsMessagesAsLinesAndNoReport)
{
    const ZefCalcRun run = Run({"--volume", "1e300", "--report", "report.doc"});
    EXPECT_EQ(run.exitCode, 1);
    const std::string failed = "zef-calc: ОШИБКА!!!: Проверьте правильность исходных данных!";
    EXPECT_EQ(LinesOf(run.err),
              (std::vector<std::string>{
                  failed,
                  failed,
                  failed,
                  failed,
                  failed,
                  "zef-calc: not calculated: Объем воздуха поступающий в котельную; Необходимая площадь решетки; "
                  "диаметр дефлектора; площадь остекления для теплогенераторных до 200кВт и отдельностоящих "
                  "котельных; площадь остекления для для котельных-встороенных, пристроенных и крышных",
                  "zef-calc: no report: its equations would not hold",
              }));
    EXPECT_NE(run.out.find("  Живое сечение решетки, м2: \n"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "report.doc"));
}

TEST_F(ZefCalc, ReportIsWrittenWhereAskedAndUnderTheWindowsNameByDefault)
{
    ZefCalcRun run = Run({"--report", "named.doc", "--power", "150"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string named = DecodeCp1251(ReadBytes(folder_ / "named.doc"));
    EXPECT_NE(named.find("- 150 кВт, мощность котельной"), std::string::npos);
    EXPECT_TRUE(named.ends_with("</html>\r\n\r\n"));

    run = Run({"--power", "150", "--report"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(folder_ / u8"Отчетzef.doc"), ReadBytes(folder_ / "named.doc"));

    // A report that cannot be written: a folder stands where the file should be.
    std::filesystem::create_directory(folder_ / "folder.doc");
    run = Run({"--report", "folder.doc"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(LinesOf(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.err.starts_with("zef-calc: ОШИБКА!!!: Не удалось записать отчет в файл ")) << run.err;
}

// One of each kind of wrong request, as the process shows it: the line on standard error, nothing
// on standard output, status 2. Every wrong command line and refused setting is in
// CliPartsTest.cpp.
TEST_F(ZefCalc, AWrongCommandLineGetsOneLineAndStatusTwo)
{
    const struct {
        std::vector<std::string> arguments;
        const char* line;
    } cases[] = {
        {{"--frobnicate"}, "zef-calc: unknown option \"--frobnicate\" (see zef-calc --help)"},
        {{"--power", "1,5,"}, "zef-calc: --power: \"1,5,\" is not a number"},
        {{"--power", "12 34 5"}, "zef-calc: --power: \"12 34 5\" is not a number"},
        {{"--power", "1 2"}, "zef-calc: --power: \"1 2\" is not a number"},
        {{"--volume-from", "6", "4", "3,5", "1 0,5"}, "zef-calc: --volume-from: \"1 0,5\" is not a number"},
        {{"--chamber", "half"},
         "zef-calc: --chamber: \"half\" is not a combustion chamber (open, closed, открытая, закрытая)"},
        {{"--volume-from", "1", "2", "x", "4"}, "zef-calc: --volume-from: \"x\" is not a number"},
        {{"--volume-from", "1", "2", "1e", "4"}, "zef-calc: --volume-from: \"1e\" is not a number"},
        {{"--csv", "rooms.csv", "--json"},
         "zef-calc: --csv writes CSV rows: it cannot be combined with --json or --report"},
        {{"--csv", "missing.csv"}, "zef-calc: cannot read the CSV file \"missing.csv\": No such file or directory"},
        {{"--csv", "."}, "zef-calc: cannot read the CSV file \".\": Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ZefCalcRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string(c.line) + "\n");
    }
}

// A value echoed in an error line is quoted so that the line stays one line, the terminal shows
// every character instead of acting on it, and the value can be read back exactly.
TEST_F(ZefCalc, EchoedValuesShowControlCharactersAndStrayBytesAsEscapes)
{
    std::ofstream(folder_ / "a\nb.csv") << "power\nabc\n";
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        int exitCode;
        const char* line;
        // A Windows command line is UTF-16 text, and a Windows file name has no control
        // characters: what they cannot carry is not tried there.
        bool onWindows = true;
    } cases[] = {
        {{"--power", "1\n2"}, "", 2, "zef-calc: --power: \"1\\n2\" is not a number"},
        {{"--unit", "\x1b[2J\tW\r"},
         "",
         2,
         "zef-calc: --unit: \"\\x1b[2J\\tW\\r\" is not a power unit (kW, MW, kcal/h, Gcal/h)"},
        {{"--chamber", "a\\\"b"},
         "",
         2,
         "zef-calc: --chamber: \"a\\\\\\\"b\" is not a combustion chamber (open, closed, открытая, закрытая)"},
        // Cyrillic stays; a byte that is no UTF-8 and a control character beyond ASCII do not.
        {{"--grilles", "Ж\xff\xc2\x9b"},
         "",
         2,
         "zef-calc: --grilles: \"Ж\\xff\\xc2\\x9b\" is not a count from 1 to 4",
         false},
        {{"--frob\x7f\x01"}, "", 2, "zef-calc: unknown option \"--frob\\x7f\\x01\" (see zef-calc --help)"},
        {{"--volume-from", "1", "2", "3", "\x1b]0;t\x07"},
         "",
         2,
         "zef-calc: --volume-from: \"\\x1b]0;t\\x07\" is not a number"},
        {{"--csv", "-"},
         "power\n1\x1b\n",
         1,
         "zef-calc: standard input:2: column \"power\": \"1\\x1b\" is not a number"},
        // The file name of a batch's place is not quoted, yet stays on the line.
        {{"--csv", "a\nb.csv"}, "", 1, "zef-calc: a\\nb.csv:2: column \"power\": \"abc\" is not a number", false},
        // The window's message about the report names the file.
        {{"--report", "x\x1b[31m/r.doc"},
         "",
         1,
         "zef-calc: ОШИБКА!!!: Не удалось записать отчет в файл x\\x1b[31m/r.doc: папка не найдена",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
#ifdef _WIN32
        if (!c.onWindows)
            continue;
#endif
        const ZefCalcRun run = Run(c.arguments, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, std::string(c.line) + "\n");
    }
}

// Numbers whose volume is beyond the double range are a calculation that could not be done, not
// a wrong command line.
TEST_F(ZefCalc, VolumeBeyondTheDoubleRangeGetsTheWindowsMessage)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--volume-from", "1e200", "1e200", "1", "0"},
          std::vector<std::string>{"--volume-from", "1e200", "1e200", "1e200", "0"}}) {
        SCOPED_TRACE(arguments[3]);
        const ZefCalcRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zef-calc: String-Debug: Ошибка вычисления в элементе MathParser Обнаружена в позиции 6\n");
    }
}

// A script must never take a cut-off output for a whole one: output that cannot be written, in
// any of its forms, gives one line naming the reason and exit status 1.
TEST_F(ZefCalc, OutputThatCannotBeWrittenGetsOneLineAndStatusOne)
{
    const struct {
        std::vector<std::string> arguments;
        std::string input;
    } cases[] = {
        {{}, ""},
        {{"--json"}, ""},
        {{"--csv", "-"}, "power;volume\n120;56\n80;40\n"},
        {{"--help"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "text" : c.arguments[0]);
        const ZefCalcRun run = RunZefCalcOnInputs(folder_, c.arguments, c.input, StandardOutputTo::Unwritable);
        EXPECT_EQ(run.exitCode, 1);
        ASSERT_EQ(LinesOf(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.err.starts_with("zef-calc: cannot write the standard output: ")) << run.err;
#ifndef _WIN32
        EXPECT_EQ(run.err, "zef-calc: cannot write the standard output: No space left on device\n");
#endif
    }
}

// A zef.ft whose encoding cannot be read faithfully gets one warning, and the defaults: UTF-8
// with a stray byte, or with a longer section of Windows-1251 notes added (which read as
// Windows-1251 would give 102 kW for the saved 12 MW in silence).
TEST_F(ZefCalc, AZefFtThatCannotBeReadFaithfullyGetsOneWarning)
{
    std::string notes = "[заметки]\r\n";
    for (int i = 0; i < 10; ++i)
        notes += "котельная встроенная, проверить вентиляцию\r\n";
    for (const std::string& bytes :
         {std::string("[save]\r\nКПД=85\xFF\r\n"),
          "[save]\r\nКПД=85\r\nмощность котельной=12\r\nединицы мощности=МВт\r\n" + EncodeCp1251(notes)}) {
        SCOPED_TRACE(bytes);
        std::ofstream(folder_ / "zef.ft", std::ios::binary) << bytes;
        const ZefCalcRun run = Run({});
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_EQ(LinesOf(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.err.starts_with("zef-calc: warning: \"")) << run.err;
        EXPECT_TRUE(
            run.err.ends_with("zef.ft\": its encoding cannot be read faithfully (bytes that are no UTF-8 in a UTF-8 "
                              "text); calculating with the built-in values, the file is left as it is\n"))
            << run.err;
        EXPECT_NE(run.out.find("  КПД котельной (котла), %: 92\n"), std::string::npos) << run.out;
    }
}

// zef-calc never writes the saved inputs: a report named after the zef.ft in use is refused, by
// whatever name it is given.
TEST_F(ZefCalc, AReportOverTheSavedInputsIsRefused)
{
    std::filesystem::create_directory(folder_ / "sub");
    const std::string before = ReadBytes(folder_ / "zef.ft");
    for (const std::string& name :
         {std::string("zef.ft"), std::string("sub/../zef.ft"), PathText(folder_ / "zef.ft")}) {
        SCOPED_TRACE(name);
        const ZefCalcRun run = Run({"--report", name});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // (A Windows path's backslashes are shown escaped.)
        EXPECT_TRUE(run.err.starts_with("zef-calc: --report: \"")) << run.err;
        EXPECT_TRUE(run.err.ends_with("\" is the saved inputs file, which zef-calc never writes\n")) << run.err;
        EXPECT_EQ(LinesOf(run.err).size(), 1u) << run.err;
        EXPECT_EQ(ReadBytes(folder_ / "zef.ft"), before);
    }
}

TEST_F(ZefCalc, HelpListsEveryOptionWithAnExample)
{
    const ZefCalcRun run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    for (const char* option : {"--power", "--unit", "--efficiency", "--heating-value", "--volume ", "--volume-from",
                               "--air-exchange", "--velocity", "--excess-air", "--chamber", "--grilles", "--deflectors",
                               "--inputs", "--json", "--csv", "--report", "--help", "Examples:"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace zef::test
