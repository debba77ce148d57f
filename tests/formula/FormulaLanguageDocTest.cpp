#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "formula/FormulaFunctions.h"
#include "numbers/NumberText.h"
#include "tests/formula/FormulaTestSupport.h"

// The guide to the formula language, docs/formula-language.md, shows the language by examples in
// tables of formula, arguments and result. Every example is run here through a real formula
// element, so the guide cannot drift from the program; its table of functions is held against
// the evaluator's own.

namespace zef::test {
namespace {

using Kind = THIMathParse::ErrorKind;

struct Line {
    int number;  // 1-based, for the failure messages
    std::string text;
};

std::vector<Line> ReadGuide()
{
    std::ifstream file(ZEF_FORMULA_LANGUAGE_GUIDE);
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number)
        lines.push_back({number, text});
    return lines;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of a table row "| a | b | c |", trimmed. No formula of the guide contains a "|".
std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream stream(row.substr(1));
    while (std::getline(stream, cell, '|'))
        cells.push_back(Trimmed(cell));
    return cells;
}

bool IsTableRow(const std::string& text) { return !text.empty() && text[0] == '|'; }

// The text between the backquotes of a cell written `...`; nullopt for any other cell.
std::optional<std::string> Quoted(const std::string& cell)
{
    if (cell.size() < 2 || cell.front() != '`' || cell.back() != '`')
        return std::nullopt;
    return cell.substr(1, cell.size() - 2);
}

// One table of the guide: its header cells and its rows after the separator line.
struct Table {
    std::vector<std::string> header;
    std::vector<Line> rows;
};

std::vector<Table> Tables(const std::vector<Line>& lines)
{
    std::vector<Table> tables;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!IsTableRow(lines[i].text) || (i > 0 && IsTableRow(lines[i - 1].text)))
            continue;
        Table table{Cells(lines[i].text), {}};
        for (std::size_t j = i + 2; j < lines.size() && IsTableRow(lines[j].text); ++j) {
            table.rows.push_back(lines[j]);
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

bool IsExampleTable(const Table& table)
{
    return table.header.size() == 3 && table.header[0].starts_with("Formula") && table.header[1] == "Arguments" &&
           table.header[2] == "Result";
}

// The arguments cell: "—" for none, else values separated by commas, "empty" for an empty value.
std::optional<std::vector<DataValue>> Arguments(const std::string& cell)
{
    std::vector<DataValue> values;
    if (cell == "—")
        return values;
    std::istringstream stream(cell);
    std::string item;
    while (std::getline(stream, item, ',')) {
        item = Trimmed(item);
        if (item == "empty") {
            values.emplace_back();
        } else if (IsNumberText(item)) {
            values.push_back(DataValue::Real(TextToReal(item)));
        } else {
            return std::nullopt;
        }
    }
    return values;
}

// The result cell: `number text`, or "syntax error at N" / "evaluation error at N".
struct Expected {
    std::optional<std::string> text;
    std::optional<THIMathParse::Error> error;
};

std::optional<Expected> ExpectedResult(const std::string& cell)
{
    if (const auto text = Quoted(cell))
        return Expected{*text, std::nullopt};
    for (const auto& [name, kind] : {std::pair{"syntax", Kind::Syntax}, std::pair{"evaluation", Kind::Evaluation}}) {
        const std::string lead = std::string(name) + " error at ";
        if (!cell.starts_with(lead))
            continue;
        const std::string digits = cell.substr(lead.size());
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return Expected{std::nullopt, THIMathParse::Error{kind, std::stoi(digits)}};
    }
    return std::nullopt;
}

std::string KindName(Kind kind) { return kind == Kind::Syntax ? "syntax" : "evaluation"; }

// Runs the rows of one example table one after another on one element, as the guide says, and
// returns how many rows it checked.
int CheckExampleTable(const Table& table)
{
    THIMathParse element;
    std::optional<DataValue> handedOn;
    element.SetResultHandler([&](const DataValue& value) { handedOn = value; });
    element.SetErrorHandler([](const DataValue&) {});
    if (table.header[0].find("(degrees)") != std::string::npos) {
        element.SetAngleUnit(THIMathParse::AngleUnit::Degrees);
    }
    std::vector<std::unique_ptr<FixedSource>> sources;  // alive for the whole table
    int checked = 0;
    for (const Line& row : table.rows) {
        SCOPED_TRACE("docs/formula-language.md line " + std::to_string(row.number) + ": " + row.text);
        const std::vector<std::string> cells = Cells(row.text);
        const std::optional<std::string> formula =
            cells.size() == 3 && cells[0] == "*empty*" ? std::string() : Quoted(cells.at(0));
        const auto arguments = cells.size() == 3 ? Arguments(cells[1]) : std::nullopt;
        const auto expected = cells.size() == 3 ? ExpectedResult(cells[2]) : std::nullopt;
        if (!formula || !arguments || !expected) {
            ADD_FAILURE() << "an example row must be | `formula` | arguments | result |";
            continue;
        }
        element.SetArgumentCount(static_cast<int>(arguments->size()));
        for (std::size_t i = 0; i < arguments->size(); ++i) {
            sources.push_back(std::make_unique<FixedSource>((*arguments)[i]));
            element.ConnectArgument(static_cast<int>(i) + 1, sources.back().get());
        }
        handedOn.reset();
        element.SetFormulaText(*formula);
        element.Evaluate();
        ++checked;
        if (expected->error) {
            EXPECT_FALSE(handedOn);
            const auto& error = element.LastError();
            EXPECT_TRUE(error) << "the formula gave a result";
            if (error) {
                EXPECT_EQ(KindName(error->kind), KindName(expected->error->kind));
                EXPECT_EQ(error->position, expected->error->position);
            }
        } else {
            EXPECT_FALSE(element.LastError()) << "error at " << element.LastError()->position;
            EXPECT_TRUE(handedOn);
            if (handedOn) {
                EXPECT_EQ(RealToText(AsReal(*handedOn)), *expected->text);
            }
        }
    }
    return checked;
}

TEST(FormulaLanguageGuide, EveryExampleGivesItsDocumentedResult)
{
    const std::vector<Line> lines = ReadGuide();
    ASSERT_FALSE(lines.empty()) << "cannot read " << ZEF_FORMULA_LANGUAGE_GUIDE;
    int examples = 0;
    for (const Table& table : Tables(lines)) {
        if (IsExampleTable(table))
            examples += CheckExampleTable(table);
    }
    EXPECT_GT(examples, 0) << "no example table found in " << ZEF_FORMULA_LANGUAGE_GUIDE;
}

// "none", "1", "2", "1 or 2", "1 or more": the argument counts of the table of functions.
std::optional<std::pair<int, int>> ArgumentCounts(const std::string& cell)
{
    if (cell == "none")
        return std::pair{0, 0};
    if (cell == "1")
        return std::pair{1, 1};
    if (cell == "2")
        return std::pair{2, 2};
    if (cell == "1 or 2")
        return std::pair{1, 2};
    if (cell == "1 or more")
        return std::pair{1, kUnlimitedArguments};
    return std::nullopt;
}

TEST(FormulaLanguageGuide, ListsEveryConstantAndFunctionWithItsArgumentCount)
{
    const std::vector<Line> lines = ReadGuide();
    ASSERT_FALSE(lines.empty()) << "cannot read " << ZEF_FORMULA_LANGUAGE_GUIDE;
    std::set<FormulaFunction> listed;
    for (const Table& table : Tables(lines)) {
        if (table.header != std::vector<std::string>{"Name", "Arguments", "Value"})
            continue;
        for (const Line& row : table.rows) {
            SCOPED_TRACE("docs/formula-language.md line " + std::to_string(row.number));
            const std::vector<std::string> cells = Cells(row.text);
            const auto name = Quoted(cells.at(0));
            const auto counts = ArgumentCounts(cells.at(1));
            EXPECT_TRUE(name && counts) << row.text;
            if (!name || !counts)
                continue;
            const FormulaFunctionEntry* entry = FindFormulaFunction(*name);
            EXPECT_NE(entry, nullptr) << *name << " is no name the evaluator knows";
            if (entry == nullptr)
                continue;
            EXPECT_EQ(entry->name, *name);
            EXPECT_EQ(std::pair(entry->minArguments, entry->maxArguments), *counts) << *name;
            listed.insert(entry->function);
        }
    }
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(FormulaFunction::Max) + 1)
        << "the guide's table of functions must list every constant and function";
}

}  // namespace
}  // namespace zef::test
