// zef-calc --csv: one room per row, good and bad rows side by side, both separators, a decimal
// comma, columns left out taken from the saved inputs and the options.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "encoding/Cp1251.h"
#include "tests/support/ZefCalcProcess.h"

namespace zef::test {
namespace {

const char* const kHeader =
    "power;unit;efficiency;heating-value;volume;air-exchange;velocity;excess-air;chamber;grilles;deflectors;"
    "gas-consumption;combustion-air;supply-air;exhaust-air;free-section;grille-area;grille-size;"
    "deflector-diameter;deflector-size;glazing-free-standing;glazing-built-in;error";

class CsvBatch : public testing::Test {
protected:
    CsvBatch()
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = std::filesystem::path(testing::TempDir()) / ("zef-csv-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // No saved values: the built-in defaults.
        std::ofstream(folder_ / "zef.ft", std::ios::binary) << "[save]\r\n";
    }
    ~CsvBatch() override { std::filesystem::remove_all(folder_); }

    ZefCalcRun Run(std::vector<std::string> arguments, const std::optional<std::string>& input = {})
    {
        return RunZefCalcOnInputs(folder_, std::move(arguments), input);
    }

    std::filesystem::path folder_;
};

TEST_F(CsvBatch, BadRowsAreReportedAndTheOthersStillCalculated)
{
    std::ofstream(folder_ / "rooms.csv", std::ios::binary) << "\xEF\xBB\xBF"  // as a spreadsheet saves it
                                                              "power;unit;velocity;chamber;grilles\r\n"
                                                              "102;kW;1;open;1\r\n"
                                                              "\"102\";МВт;1;closed;2\r\n"
                                                              "102;kW;1,0;open;4\r\n"
                                                              "abc;kW;1;open;1\r\n"
                                                              "102;;1;open;1\r\n"
                                                              "102;kW;1;open\r\n"
                                                              "\r\n"
                                                              "102;kW;0;open;1\r\n"
                                                              "1e20;kW;1;open;1\r\n"
                                                              "102;kW;1;open;\r\n"
                                                              ",,\r\n";
    const ZefCalcRun run = Run({"--csv", "rooms.csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        LinesOf(run.out),
        (std::vector<std::string>{
            std::string("\xEF\xBB\xBF") + kHeader,  // the file's mark, so that a spreadsheet reads UTF-8
            "102;kW;92;8000;56;3;1;1,2;open;1;1;11,9;135,7;303,7;168;0,0844;0,1206;700х200;243,7578;250;1,68;2,8;",
            "102;МВт;92;8000;56;3;1;1,2;closed;2;1;11915,7;135839;168;168;0,0467;0,0667;300х200;243,7578;250;1,68;2,8;",
            "102;kW;92;8000;56;3;1,0;1,2;open;4;1;11,9;135,7;303,7;168;0,0844;0,1206;300х200;243,7578;250;1,68;2,8;",
            "abc;kW;92;8000;56;3;1;1,2;open;1;1;;;;;;;;;;;;\"column \"\"power\"\": \"\"abc\"\" is not a number\"",
            "102;;92;8000;56;3;1;1,2;open;1;1;;;;;;;;;;;;\"column \"\"unit\"\": no value\"",
            "102;kW;92;8000;56;3;1;1,2;open;1;1;;;;;;;;;;;;4 values for 5 columns",
            "102;kW;92;8000;56;3;0;1,2;open;1;1;;;;;;;;;;;;Допустимая скорость воздуха в решетке должна быть больше "
            "нуля.",
            "1e20;kW;92;8000;56;3;1;1,2;open;1;1;;0;168;168;0,0467;0,0667;400х200;243,7578;250;1,68;2,8;"
            "not calculated: расход газа",
            "102;kW;92;8000;56;3;1;1,2;open;;1;;;;;;;;;;;;\"column \"\"grilles\"\": no value\"",
            // Commas are no separators of this file: the line is a row of one value.
            "102;kW;92;8000;56;3;1;1,2;open;1;1;;;;;;;;;;;;1 values for 5 columns",
        }));
    EXPECT_EQ(LinesOf(run.err),
              (std::vector<std::string>{
                  "zef-calc: rooms.csv:5: column \"power\": \"abc\" is not a number",
                  "zef-calc: rooms.csv:6: column \"unit\": no value",
                  "zef-calc: rooms.csv:7: 4 values for 5 columns",
                  "zef-calc: rooms.csv:9: ОШИБКА!!!: Допустимая скорость воздуха в решетке должна быть больше нуля.",
                  "zef-calc: rooms.csv:10: ОШИБКА!!!: Проверьте правильность исходных данных!",
                  "zef-calc: rooms.csv:10: not calculated: расход газа",
                  "zef-calc: rooms.csv:11: column \"grilles\": no value",
                  "zef-calc: rooms.csv:12: 1 values for 5 columns",
              }));
}

// Comma separators from standard input; decimal commas stand in quotes (no number has a point);
// the power unit and the grille count come from the options, everything else from the saved
// inputs.
TEST_F(CsvBatch, CommaSeparatedRowsFromStandardInputTakeTheOptionsForTheirOtherValues)
{
    const ZefCalcRun run =
        Run({"--csv", "-", "--unit", "MW", "--grilles", "3"}, "volume,excess-air\n\"70,5\",\"1,1\"\n80,\"1,2\"\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    std::string header = kHeader;
    std::replace(header.begin(), header.end(), ';', ',');
    // 49.4963 m2 shared by three grilles is more than the largest size: none fits.
    EXPECT_EQ(
        LinesOf(run.out),
        (std::vector<std::string>{
            header,
            "102,MW,92,8000,70.5,3,1,1.1,open,3,1,11915.7,124519.1,124730.6,211.5,34.6474,49.4963,не "
            "найден,273.501,300,"
            "2.115,3.525,",
            "102,MW,92,8000,80,3,1,1.2,open,3,1,11915.7,135839,136079,240,37.7997,53.9996,не найден,291.3462,300,2.4,"
            "4,",
        }));
}

// A sheet saved by a spreadsheet as a Russian user keeps it: header names in any letter case and
// empty cells beyond the table, thousands separators (space, no-break space) and decimal commas,
// the chamber in Russian, and rows of separators only at the sheet's end. The unit keeps its
// spelling; a value still refused keeps its error line.
TEST_F(CsvBatch, EverydaySpreadsheetRowsAreRead)
{
    std::ofstream(folder_ / "rooms.csv", std::ios::binary) << "Power;UNIT;Volume;Chamber;;\r\n"
                                                              "1 500,5;кВт;3\xC2\xA0"
                                                              "500;закрытая;;\r\n"
                                                              "102;МВт;56;открытая;;\r\n"
                                                              "102;кВт;56;полуоткрытая;;\r\n"
                                                              ";;;;;\r\n"
                                                              " ; ;;;;\r\n";
    const ZefCalcRun run = Run({"--csv", "rooms.csv"});
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_TRUE(lines[1].starts_with("1500,5;кВт;92;8000;3500;3;1;1,2;закрытая;1;1;")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("102;МВт;92;8000;56;3;1;1,2;открытая;1;1;11915,7;")) << lines[2];
    EXPECT_TRUE(
        lines[3].ends_with(";\"column \"\"chamber\"\": \"\"полуоткрытая\"\" is not a combustion chamber (open, closed, "
                           "открытая, закрытая)\""))
        << lines[3];
    EXPECT_EQ(LinesOf(run.err),
              (std::vector<std::string>{"zef-calc: rooms.csv:4: column \"chamber\": \"полуоткрытая\" is "
                                        "not a combustion chamber (open, closed, открытая, закрытая)"}));
}

// A file is written back in its own encoding (with its UTF-8 mark, when it had one) and with its
// decimal mark; error lines on standard error are UTF-8 whatever the file's encoding.
TEST_F(CsvBatch, RowsGoBackInTheFilesEncodingAndDecimalMark)
{
    const struct {
        const char* name;
        std::string csv;
        bool cp1251;       // the output expected in Windows-1251
        const char* mark;  // what the output begins with before its header
        std::vector<std::string> rows;
        std::string err;
    } cases[] = {
        {"Windows-1251 with a decimal comma, as a spreadsheet on a Russian Windows saves it",
         // python3 -c "print(repr('power;unit;velocity;chamber;grilles\r\n102;кВт;1,0;open;1\r\n'
         //   '102;МВт;1;closed;2\r\n102;кВт/ч;1;open;1\r\n'.encode('cp1251')))"
         "power;unit;velocity;chamber;grilles\r\n102;\xea\xc2\xf2;1,0;open;1\r\n102;\xcc\xc2\xf2;1;closed;2\r\n102;"
         "\xea\xc2\xf2/\xf7;1;open;1\r\n",
         true,
         "",
         {"102;кВт;92;8000;56;3;1,0;1,2;open;1;1;11,9;135,7;303,7;168;0,0844;0,1206;700х200;243,7578;250;1,68;2,8;",
          "102;МВт;92;8000;56;3;1;1,2;closed;2;1;11915,7;135839;168;168;0,0467;0,0667;300х200;243,7578;250;1,68;2,8;",
          "102;кВт/ч;92;8000;56;3;1;1,2;open;1;1;;;;;;;;;;;;"
          "\"column \"\"unit\"\": \"\"кВт/ч\"\" is not a power unit (kW, MW, kcal/h, Gcal/h)\""},
         "zef-calc: rooms.csv:4: column \"unit\": \"кВт/ч\" is not a power unit (kW, MW, kcal/h, Gcal/h)\n"},
        // No decimal mark in the file: a semicolon-separated one is taken to use the comma.
        {"UTF-8 with its mark",
         "\xEF\xBB\xBFpower;unit\r\n102;кВт\r\n",
         false,
         "\xEF\xBB\xBF",
         {"102;кВт;92;8000;56;3;1;1,2;open;1;1;11,9;135,7;303,7;168;0,0844;0,1206;700х200;243,7578;250;1,68;2,8;"},
         ""},
        {"UTF-8 without a mark, with decimal points",
         "power;unit;velocity\n102;кВт;1.0\n",
         false,
         "",
         {"102;кВт;92;8000;56;3;1.0;1.2;open;1;1;11.9;135.7;303.7;168;0.0844;0.1206;700х200;243.7578;250;1.68;2.8;"},
         ""},
        // A UTF-8 file with one byte that is no UTF-8 is read as Windows-1251: its text stays
        // whole, and no byte that is no UTF-8 reaches standard error.
        {"not UTF-8 in one byte",
         "power;unit\n102;кВт\xff\n",
         true,
         "",
         {"102;РєР’С‚я;92;8000;56;3;1;1,2;open;1;1;;;;;;;;;;;;"
          "\"column \"\"unit\"\": \"\"РєР’С‚я\"\" is not a power unit (kW, MW, kcal/h, Gcal/h)\""},
         "zef-calc: rooms.csv:2: column \"unit\": \"РєР’С‚я\" is not a power unit (kW, MW, kcal/h, Gcal/h)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder_ / "rooms.csv", std::ios::binary) << c.csv;
        const ZefCalcRun run = Run({"--csv", "rooms.csv"});
        EXPECT_EQ(run.exitCode, c.err.empty() ? 0 : 1);
        std::string out = c.mark + std::string(kHeader) + "\n";
        for (const std::string& row : c.rows)
            out += row + "\n";
        EXPECT_EQ(run.out, c.cp1251 ? EncodeCp1251(out) : out);
        EXPECT_EQ(run.err, c.err);
    }
}

// A number cell that may mean two numbers is refused with its line and column, and the other
// rows are still calculated: a decimal mark that contradicts the file's other number cells
// ("1,500" among points may be 1.5 or 1500), and digits grouped other than in thousands.
TEST_F(CsvBatch, ACellThatMayMeanTwoNumbersIsRefused)
{
    const struct {
        const char* name;
        const char* csv;
        const char* err;
    } cases[] = {
        {"a decimal comma among points", "power,unit,volume\n\"1,500\",kW,56.5\n120,kW,56\n",
         "zef-calc: rooms.csv:2: column \"power\": \"1,500\" is written with a decimal comma, where the file's "
         "numbers have decimal points\n"},
        {"a decimal point among commas", "power;unit;volume\n1.500;kW;56,5\n120;kW;56\n",
         "zef-calc: rooms.csv:2: column \"power\": \"1.500\" is written with a decimal point, where the file's "
         "numbers have decimal commas\n"},
        {"digits grouped other than in thousands", "power;unit\n12 34 5;kW\n1 500;kW\n",
         "zef-calc: rooms.csv:2: column \"power\": \"12 34 5\" is not a number\n"},
        {"one digit after a blank", "power;unit\n1 2;kW\n12;kW\n",
         "zef-calc: rooms.csv:2: column \"power\": \"1 2\" is not a number\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder_ / "rooms.csv", std::ios::binary) << c.csv;
        const ZefCalcRun run = Run({"--csv", "rooms.csv"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
        const std::vector<std::string> lines = LinesOf(run.out);
        ASSERT_EQ(lines.size(), 3u) << run.out;
        const char separator = lines[0][std::string_view("power").size()];  // an empty error cell ends a row
        EXPECT_NE(lines[1].back(), separator) << lines[1];
        EXPECT_EQ(lines[2].back(), separator) << "calculated, without an error: " << lines[2];
    }
    // Without points among the numbers, a quoted decimal comma is the decimal mark.
    std::ofstream(folder_ / "rooms.csv", std::ios::binary) << "power,unit\n\"1,5\",MW\n";
    const ZefCalcRun run = Run({"--csv", "rooms.csv"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(LinesOf(run.out).at(1).starts_with("1.5,MW,")) << run.out;
}

std::vector<std::string> CellsOf(const std::string& line)
{
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == ';')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

// Each row is a room of its own: a row never sees the results or proposals of the row before.
TEST_F(CsvBatch, EveryRowStartsFromTheSameInputs)
{
    const ZefCalcRun run = Run({"--csv", "-"}, "power;velocity\n102;1\n100000;1\n1e20;1\n");
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> first = CellsOf(lines[1]), second = CellsOf(lines[2]), third = CellsOf(lines[3]);
    const std::size_t gasConsumption = 11, grilleSize = 17;
    EXPECT_EQ(first[grilleSize], "700х200");
    // 52.9 m2 of grille: no size fits, and the row says so, never with the row before's size.
    EXPECT_EQ(second[grilleSize], "не найден");
    // The failing step leaves its cell empty, not holding the rooms' before.
    EXPECT_EQ(third[gasConsumption], "");
}

// A cell in quotes may hold a line break, as a spreadsheet writes a cell of several lines: it is
// one cell of one row, and the rows after it keep their own line numbers. What a refused row
// echoes, on its output row and on standard error, shows control characters and direction
// overrides as escapes, and a value cut short by a NUL byte is named by that, once.
TEST_F(CsvBatch, QuotedLineBreaksStayInTheirCellAndEchoedValuesCannotActOnTheReader)
{
    using namespace std::string_literals;
    const ZefCalcRun run = Run({"--csv", "-"},
                               "power;chamber\n"
                               "\"1\n2\";open\n"
                               "102;\"open\"\n"
                               "\"1\xE2\x80\xAE"
                               "0\";open\n"
                               "7\xE2\x81\xA6;open\n"
                               "12\0\0\0;open\n"s);
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 6u) << run.out;
    EXPECT_TRUE(lines[1].starts_with("1\\n2;kW;")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("102;kW;92;")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with(";2,8;")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("1\\xe2\\x80\\xae0;kW;")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("7\\xe2\\x81\\xa6;kW;")) << lines[4];
    EXPECT_TRUE(lines[5].ends_with(";\"column \"\"power\"\": value ends at a NUL byte: \"\"12\"\"\"")) << lines[5];
    EXPECT_EQ(LinesOf(run.err),
              (std::vector<std::string>{
                  "zef-calc: standard input:2: column \"power\": \"1\\n2\" is not a number",
                  "zef-calc: standard input:5: column \"power\": \"1\\xe2\\x80\\xae0\" is not a number",
                  "zef-calc: standard input:6: column \"power\": \"7\\xe2\\x81\\xa6\" is not a number",
                  "zef-calc: standard input:7: column \"power\": value ends at a NUL byte: \"12\"",
              }));
}

TEST_F(CsvBatch, AHeaderThatCannotBeUsedStopsWithStatusTwo)
{
    const struct {
        const char* csv;
        const char* line;
    } cases[] = {
        {"power;speed\n1;2\n",
         "zef-calc: standard input:1: unknown column \"speed\" (the columns are power, unit, efficiency, "
         "heating-value, volume, air-exchange, velocity, excess-air, chamber, grilles, deflectors)"},
        {"power,volume,power\n", "zef-calc: standard input:1: column \"power\" is named twice"},
        {"", "zef-calc: standard input: no header row naming the columns"},
        {"\n \n", "zef-calc: standard input: no header row naming the columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        const ZefCalcRun run = Run({"--csv", "-"}, c.csv);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string(c.line) + "\n");
    }
}

}  // namespace
}  // namespace zef::test
