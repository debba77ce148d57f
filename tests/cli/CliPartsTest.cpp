// zef-calc's parts that are plain functions, run in this process: the escaping of error lines, the
// CSV line format, the command line, and the decimal mark a CSV batch writes back. The tests of
// zef-calc as a process keep its exit statuses and streams.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calc/core/BoilerRoomCalculation.h"
#include "cli/CommandLine.h"
#include "cli/CsvBatch.h"
#include "cli/CsvFormat.h"
#include "cli/ErrorLine.h"
#include "cli/RoomSettings.h"
#include "cli/StandardErrorMessages.h"
#include "cli/StandardOutput.h"
#include "params/NamedValueStore.h"
#include "params/SavedInputsFile.h"
#include "tests/support/TempFolder.h"

namespace zef::cli {
namespace {

// Printable writes line ends and tab by name, and other control bytes, C1 controls and bytes that
// are no valid UTF-8 as \xNN. Quoted does the same, also escapes backslash and quote, and wraps
// the result in quotes; U+0080 to U+009F are escaped byte by byte while U+00A0 passes.
TEST(ErrorLine, ControlCharactersAndBrokenUtf8AreEscaped)
{
    const struct {
        const char* name;
        std::string text;
        std::string printable;
        std::string quoted;
    } cases[] = {
        {"plain text and Cyrillic stay", "кВт 1.5", "кВт 1.5", "\"кВт 1.5\""},
        {"line ends and tab", "a\nb\r\tc", "a\\nb\\r\\tc", "\"a\\nb\\r\\tc\""},
        {"escape and delete", "\x1b[2J\x7f", "\\x1b[2J\\x7f", "\"\\x1b[2J\\x7f\""},
        {"NUL", std::string("a\0b", 3), "a\\x00b", "\"a\\x00b\""},
        {"U+0080, the first C1 control", "\xc2\x80", "\\xc2\\x80", "\"\\xc2\\x80\""},
        {"U+009B, the C1 control sequence introducer", "\xc2\x9b", "\\xc2\\x9b", "\"\\xc2\\x9b\""},
        {"U+009F, the last C1 control", "\xc2\x9f", "\\xc2\\x9f", "\"\\xc2\\x9f\""},
        {"U+00A0, the first character after them, stays", "\xc2\xa0", "\xc2\xa0", "\"\xc2\xa0\""},
        {"a byte that is no UTF-8", "k\xffW", "k\\xffW", "\"k\\xffW\""},
        {"a cut UTF-8 sequence", "\xd0", "\\xd0", "\"\\xd0\""},
        {"backslash and quote only escaped inside quotes", "a\\\"b", "a\\\"b", "\"a\\\\\\\"b\""},
    };
    // Each case goes through both functions, so they must agree on everything except the
    // backslash, the quote and the enclosing quotes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Printable(c.text), c.printable);
        EXPECT_EQ(Quoted(c.text), c.quoted);
    }
}

TEST(CsvFormat, TheSeparatorIsASemicolonWhereTheHeaderHoldsOne)
{
    // A semicolon wins as soon as the header holds one anywhere, even after a comma; otherwise,
    // for an empty header as well, the separator is a comma.
    EXPECT_EQ(CsvSeparator("power;unit"), ';');
    EXPECT_EQ(CsvSeparator("power,unit;volume"), ';');
    EXPECT_EQ(CsvSeparator("power,unit"), ',');
    EXPECT_EQ(CsvSeparator("power"), ',');
    EXPECT_EQ(CsvSeparator(""), ',');
}

TEST(CsvFormat, LinesSplitIntoCells)
{
    const struct {
        const char* name;
        std::string line;
        char separator;
        std::vector<std::string> cells;
    } cases[] = {
        {"plain cells", "102;kW;1", ';', {"102", "kW", "1"}},
        {"blanks around cells removed", " 102 ;\tkW\t; 1", ';', {"102", "kW", "1"}},
        {"empty cells kept", ";;", ';', {"", "", ""}},
        {"an empty line is one empty cell", "", ';', {""}},
        {"a quoted cell holds the separator", "\"70,5\",1.1", ',', {"70,5", "1.1"}},
        {"a doubled quote inside quotes", "\"say \"\"hi\"\"\";x", ';', {"say \"hi\"", "x"}},
        {"blanks inside quotes stay", " \" a \" ;b", ';', {" a ", "b"}},
        {"text after the closing quote is dropped", "\"a\"b;c", ';', {"a", "c"}},
        {"an unclosed quote runs to the line end", "\"a;b", ';', {"a;b"}},
        {"the other separator is part of a cell", "1,5;2", ';', {"1,5", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled with leftovers, so the test shows that SplitCsvLine replaces the vector's
        // contents instead of appending to them.
        std::vector<std::string> cells{"left", "from", "an", "earlier", "line"};
        SplitCsvLine(c.line, c.separator, cells);
        EXPECT_EQ(cells, c.cells);
    }
}

TEST(CsvFormat, CellsAreQuotedWhereTheyHoldTheSeparatorAQuoteOrALineBreak)
{
    const struct {
        std::string cell;
        char separator;
        std::string written;
    } cases[] = {
        {"0,0844", ',', "\"0,0844\""},
        {"0,0844", ';', "0,0844"},
        {"a;b", ';', "\"a;b\""},
        {"say \"hi\"", ';', "\"say \"\"hi\"\"\""},
        {"two\nlines", ';', "\"two\nlines\""},
        {"a\rb", ';', "\"a\rb\""},
        {"", ';', ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        std::string line = "x;";
        // Appends after an existing "x;", so only the appended part is compared; "0,0844" is
        // quoted only when the comma is the separator, and a quote inside is doubled.
        AppendCsvCell(line, c.cell, c.separator);
        EXPECT_EQ(line, "x;" + c.written);
        // What is written reads back as the cell.
        std::vector<std::string> cells;
        // Splitting the written form must give back the original cell, the empty one included.
        SplitCsvLine(c.written, c.separator, cells);
        EXPECT_EQ(cells, std::vector<std::string>{c.cell});
    }
}

TEST(CsvFormat, LinesEndAtLfOrCrLf)
{
    // Only LF and CRLF end a line, so the lone CR stays inside "c\rd"; the empty line between two
    // LFs is returned and counted.
    LineReader reader("a\r\nb\n\nc\rd");
    std::vector<std::pair<std::string, std::size_t>> lines;
    for (std::string_view line; reader.Next(line);)
        lines.emplace_back(std::string(line), reader.Number());
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::size_t>>{{"a", 1}, {"b", 2}, {"", 3}, {"c\rd", 4}}));
}

// A quote opens a cell only at the cell's start, after the file's own separator: elsewhere it is
// part of the cell, and the line break after it ends the row.
TEST(CsvFormat, AQuoteHoldsALineBreakOnlyWhereItOpensACell)
{
    const struct {
        const char* name;
        const char* text;
        char separator;  // 0: the header's line, before the separator is known
        std::vector<std::string> rows;
    } cases[] = {
        {"a quoted cell", "1;\"a\nb\";2\n3", ';', {"1;\"a\nb\";2", "3"}},
        {"a quoted cell after blanks", "1; \"a\nb\"\n3", ';', {"1; \"a\nb\"", "3"}},
        {"a quote inside a cell", "1;5\"6\n3", ';', {"1;5\"6", "3"}},
        {"a quote after the other separator", "1;5,\"6\n3", ';', {"1;5,\"6", "3"}},
        {"a quote after a comma before the separator is known", "a,\"b\nc\"", 0, {"a,\"b\nc\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineReader reader(c.text);
        // Set to the file's own separator; left unset, a comma counts as a cell start, so the
        // quote after "a," still opens a cell and keeps the line break inside the row.
        if (c.separator)
            reader.SetSeparator(c.separator);
        std::vector<std::string> rows;
        for (std::string_view line; reader.Next(line);)
            rows.emplace_back(line);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(CommandLine, OptionsAreRead)
{
    std::string error;
    // Room settings are kept in request->settings in the order given, among the other options.
    const std::optional<Request> request = ParseCommandLine(
        {"--power", "1.2", "--unit", "MW", "--json", "--inputs", "my.ft", "--grilles", "-3", "--report", "r.doc"},
        error);
    ASSERT_TRUE(request) << error;
    EXPECT_EQ(error, "");
    EXPECT_TRUE(request->json);
    EXPECT_FALSE(request->help);
    EXPECT_EQ(request->inputs, std::filesystem::path("my.ft"));
    EXPECT_EQ(request->report, std::filesystem::path("r.doc"));
    EXPECT_EQ(request->settings,
              (std::vector<std::pair<RoomSetting, std::string>>{
                  {RoomSetting::Power, "1.2"}, {RoomSetting::Unit, "MW"}, {RoomSetting::Grilles, "-3"}}))
        << "in the given order; a negative number is a value, not an option";

    // --report followed by another option takes no value and uses DefaultReportFile(), and --json
    // is still read.
    const std::optional<Request> report = ParseCommandLine({"--report", "--json"}, error);
    ASSERT_TRUE(report) << error;
    EXPECT_EQ(report->report, DefaultReportFile()) << "an option after --report: the report's default name";
    EXPECT_TRUE(report->json);

    // --volume-from takes the next four arguments as width, length, height and equipment volume,
    // and "-" is taken as the --csv value.
    const std::optional<Request> volume =
        ParseCommandLine({"--volume-from", "3", "4", "2.5", "0", "--csv", "-"}, error);
    ASSERT_TRUE(volume) << error;
    EXPECT_EQ(volume->volumeFrom, (std::array<std::string, 4>{"3", "4", "2.5", "0"}));
    EXPECT_EQ(volume->csv, "-");

    ASSERT_TRUE(ParseCommandLine({"-h"}, error));
    EXPECT_TRUE(ParseCommandLine({"-h"}, error)->help);
}

TEST(CommandLine, AWrongCommandLineHasOneErrorLine)
{
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--colour"}, "unknown option \"--colour\" (see zef-calc --help)"},
        {{"report"}, "unknown argument \"report\" (see zef-calc --help)"},
        {{"--bad\x1b"}, "unknown option \"--bad\\x1b\" (see zef-calc --help)"},
        {{"--power"}, "--power needs a value"},
        {{"--power", "--unit", "kW"}, "--power needs a value"},
        {{"--inputs"}, "--inputs needs a value"},
        {{"--csv"}, "--csv needs a value"},
        {{"--volume-from", "1", "2", "3"},
         "--volume-from needs four values: width, length, height and equipment volume"},
        {{"--json", "--json"}, "--json is given twice"},
        {{"--power", "1", "--power", "2"}, "--power is given twice"},
        {{"--volume", "50", "--volume-from", "1", "2", "3", "0"}, "--volume and --volume-from exclude each other"},
        {{"--csv", "a.csv", "--json"}, "--csv writes CSV rows: it cannot be combined with --json or --report"},
        {{"--report", "--csv", "a.csv"}, "--csv writes CSV rows: it cannot be combined with --json or --report"},
        {{"--csv", "a.csv", "--report"}, "--csv writes CSV rows: it cannot be combined with --json or --report"},
        {{"--colour", "--power"}, "unknown option \"--colour\" (see zef-calc --help)"},
    };
    // With "--colour" and "--power", the unknown option is reported rather than the missing value,
    // and "--bad\x1b" is reported with its escape byte written as \x1b.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Pre-filled, so the test shows that each failure overwrites the error instead of
        // appending to it.
        std::string error = "left from before";
        EXPECT_FALSE(ParseCommandLine(c.arguments, error));
        EXPECT_EQ(error, c.error) << "the first fault only";
    }
}

// A room as zef-calc starts it: the built-in inputs (no saved values), kW, an open chamber.
struct BuiltInRoom {
    BuiltInRoom()
    {
        // An inputs file holding only its section line gives Load no values to set.
        test::WriteBytes(folder / "zef.ft", "[save]\r\n");
        SavedInputsFile(store, SavedInputsLocation(folder / "zef.ft")).Load();
        room.FillSourceFields();
        room.SetPowerUnit(PowerUnit::Kilowatt);
        room.SetChamber(Chamber::Open);
    }

    // Declared so that folder, store and messages exist before room is built from store and
    // messages.
    test::TempFolder folder;
    NamedValueStore store;
    StandardErrorMessages messages;
    BoilerRoomCalculation room{store, messages};
};

TEST(RoomSettings, ATextIsTakenAsTheFieldTakesItOrRefusedWithTheReason)
{
    const struct {
        RoomSetting setting;
        const char* text;
        const char* held;     // the setting's text after
        const char* refusal;  // nullptr: taken
    } cases[] = {
        {RoomSetting::Power, "1.2", "1.2", nullptr},
        {RoomSetting::Power, "1,5,", "102", "not a number"},
        {RoomSetting::Efficiency, "1e", "92", "not a number"},
        {RoomSetting::Velocity, " 1", "1", "not a number"},
        {RoomSetting::Volume, "", "56", "not a number"},
        {RoomSetting::Unit, "MW", "MW", nullptr},
        {RoomSetting::Unit, "кВт", "kW", nullptr},
        {RoomSetting::Unit, "W", "kW", "not a power unit (kW, MW, kcal/h, Gcal/h)"},
        {RoomSetting::Chamber, "closed", "closed", nullptr},
        {RoomSetting::Chamber, "half", "open", "not a combustion chamber (open, closed, открытая, закрытая)"},
        {RoomSetting::Grilles, "4", "4", nullptr},
        {RoomSetting::Grilles, "5", "1", "not a count from 1 to 4"},
        {RoomSetting::Grilles, "0", "1", "not a count from 1 to 4"},
        {RoomSetting::Deflectors, "1.0", "1", "not a count from 1 to 4"},
    };
    // A leading blank, as in " 1", is refused as no number, and "кВт" is taken and held as "kW".
    for (const auto& c : cases) {
        SCOPED_TRACE(OptionName(c.setting) + " " + c.text);
        // A fresh room per case, so each held text is compared with the built-in value, not with
        // one a previous case left.
        BuiltInRoom built;
        // A refusal returns its reason and leaves the setting at its built-in value: power 102,
        // efficiency 92, volume 56, unit kW, chamber open, grilles and deflectors 1.
        const std::optional<std::string> refused = ApplyRoomSetting(built.room, c.setting, c.text);
        EXPECT_EQ(refused, c.refusal ? std::optional<std::string>(c.refusal) : std::nullopt);
        EXPECT_EQ(RoomSettingText(built.room, c.setting), c.held);
    }
}

// A CSV batch run in this process on the built-in room: what it writes to its output, and to
// standard error.
struct BatchRun {
    int status;
    std::string out;
    std::string err;
};

BatchRun RunBatch(const std::string& csv)
{
    BuiltInRoom built;
    // A temporary file is the output stream, so the written rows can be read back after the run.
    std::FILE* out = std::tmpfile();
    StandardOutput output(out);
    // Standard error is captured around the run only, so err holds just what the batch wrote
    // there.
    testing::internal::CaptureStderr();
    BatchRun run{RunCsvBatch(csv, "rooms.csv", built.room, built.messages, output), "", ""};
    run.err = testing::internal::GetCapturedStderr();
    // The output's writes must not have failed; Reason() says why if they did.
    EXPECT_FALSE(output.Failed()) << output.Reason();
    // Flush and rewind before reading, since the writes went through the same FILE and left its
    // position at the end.
    std::fflush(out);
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;)
        run.out += static_cast<char>(c);
    // Closing a std::tmpfile also removes it.
    std::fclose(out);
    return run;
}

// The decimal mark of the rows written back: a comma-separated file's is the point; a
// semicolon-separated file's the comma, unless its number cells show points and no comma. The
// mark shows in the excess air, which no row gives: 1.2 or 1,2.
TEST(CsvBatchDecimalMark, IsTheOneTheFilesNumberCellsUse)
{
    const struct {
        const char* name;
        std::string csv;
        char mark;
    } cases[] = {
        {"comma-separated", "power,velocity\n102,1.5\n", '.'},
        {"semicolons, no mark in the file", "power;velocity\n102;1\n", ','},
        {"semicolons and decimal points", "power;velocity\n102;1.5\n", '.'},
        {"semicolons and a decimal comma", "power;velocity\n102;1,5\n", ','},
        {"a comma in any row wins", "power;velocity\n102.5;1\n102;1,5\n", ','},
        {"a point in an earlier column than the last", "power;velocity\n102.5;1\n", '.'},
        {"a point in an earlier row than the last", "power;velocity\n102.5;1\n102;1\n", '.'},
        {"a comma in a unit cell is no decimal mark", "power;unit;velocity\n102.5;k,W;1\n", '.'},
        {"a comma in a chamber cell is no decimal mark", "chamber;power\n\"open,closed\";102.5\n", '.'},
    };
    // Only number cells decide: a comma in a unit or chamber cell leaves the point, while a comma
    // in any number cell of any row makes the mark the comma.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun run = RunBatch(c.csv);
        // The separator comes from the input's header line: ';' if it holds one, ',' otherwise.
        const std::string separator = c.csv.substr(0, c.csv.find('\n')).find(';') != std::string::npos ? ";" : ",";
        // Skips the output's first line, the header, so only data rows are searched.
        const std::string rows = run.out.substr(run.out.find('\n') + 1);
        // For example ";1,2;" or ",1.2,"; being bounded by separators means the match is a whole
        // cell, not part of a longer number.
        EXPECT_NE(rows.find(separator + "1" + c.mark + "2" + separator), std::string::npos) << rows;
        if (separator == ";") {
            // For semicolon files the other mark must be absent too, so the rows cannot mix both
            // marks.
            EXPECT_EQ(rows.find(std::string(";1") + (c.mark == '.' ? ',' : '.') + "2;"), std::string::npos) << rows;
        }
    }
}

}  // namespace
}  // namespace zef::cli
