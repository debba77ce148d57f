// Each placeholder of the report must carry the value its words speak of: the source lines show
// the values entered under their own labels, and each equation is built from the entered values
// and the results it names. Every value of the room differs from every other, so a placeholder
// filled from a wrong named value shows up as a wrong number in its place.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ReportFixture.h"
#include "VisibleText.h"
#include "calc/core/BoilerRoomCalculation.h"
#include "calc/core/BoilerTypes.h"
#include "report/core/ReportDataItems.h"
#include "report/core/ReportRun.h"

namespace zef::test {
namespace {

bool IsWordCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           c == '.' || c == '{' || c == '^';
}

// The numbers that stand as words of their own in `text`, in order: "нм3" or "м^{3}" hold none.
std::vector<std::string> NumbersIn(std::string_view text)
{
    std::vector<std::string> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        const bool starts = text[at] >= '0' && text[at] <= '9' && (at == 0 || !IsWordCharacter(text[at - 1]));
        if (!starts) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
            ++end;
        const bool ends = end == text.size() || !IsWordCharacter(text[end]) || text[end] == '.';
        if (ends)
            numbers.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return numbers;
}

constexpr const char* kAny = "";  // a constant of the template text, not a value

struct ExpectedLine {
    std::string marker;                // words by which the paragraph is found
    std::vector<std::string> numbers;  // its numbers in order; kAny matches any number
    bool onlyFirst = false;            // the rest of the line holds numbers of other kinds
};

class ReportMeaningTest : public testing::TestWithParam<Chamber> {};

TEST_P(ReportMeaningTest, EveryPlaceholderShowsTheValueItsWordsName)
{
    const Chamber chamber = GetParam();
    ReportSources sources;
    RecordingMessages messages;
    BoilerRoomCalculation calculation(sources.store, messages);
    const std::pair<SourceField, const char*> inputs[] = {
        {SourceField::Power, "1200"},     {SourceField::Efficiency, "91"}, {SourceField::HeatingValue, "8100"},
        {SourceField::RoomVolume, "570"}, {SourceField::AirExchange, "2"}, {SourceField::AirVelocity, "1.3"},
        {SourceField::ExcessAir, "1.15"},
    };
    for (const auto& [field, text] : inputs)
        calculation.EnterSourceText(field, text);
    calculation.SetPowerUnit(PowerUnit::Kilowatt);
    calculation.SetChamber(chamber);
    ASSERT_TRUE(calculation.Calculate().Complete());

    const auto result = [&](const char* name) { return AsText(sources.store.Bind(name).Read()); };
    const std::string gas = result(names::kGasConsumption);
    const std::string air = result(names::kCombustionAir);
    const std::string supply = result(names::kSupplyAir);
    const std::string freeSection = result(names::kGrilleFreeSection);
    // All values differ, so that no swap can go unseen.
    const std::vector<std::string> values = {"1200", "91", "8100", "570",  "2",        "1.3",
                                             "1.15", gas,  air,    supply, freeSection};
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            EXPECT_NE(values[i], values[j]);

    RecordingShell shell;
    ReportRun run(BindReportDataItems(sources.store), sources.chamberType, shell, messages);
    TempFolder directory;
    run.Start(directory.path());
    while (run.Step()) {
    }
    ASSERT_TRUE(run.Written());

    std::vector<ExpectedLine> expected = {
        {"мощность котельной", {"1200"}},
        {"КПД котельной", {"91"}},
        {"низшая теплота сгорания", {"8100"}},
        {"объем котельной", {"570"}},
        {"кратность воздухообмена", {"2"}},
        {"допустимая максимальная скорость", {"1.3"}},
        {"коэффициент избытка воздуха", {"1.15"}},
        {"Vp =", {"1.3"}, true},
        {"Q_{max}", {"1200", kAny, "91", "100", "8100", gas}},
        {"V_{газа", {gas, "9.5", "1.15", air}},
        {"F = " + supply, {supply, "3600", "1.3", freeSection}},
    };
    expected.push_back(chamber == Chamber::Closed ? ExpectedLine{"V = 570", {"570", "2", supply}}
                                                  : ExpectedLine{"V = 570", {"570", "2", air, supply}});
    const std::vector<VisibleParagraph> paragraphs = VisibleParagraphs(ReportIn(directory.path()));
    for (const ExpectedLine& line : expected) {
        SCOPED_TRACE(line.marker);
        int found = 0;
        for (const VisibleParagraph& paragraph : paragraphs) {
            if (paragraph.text.find(line.marker) == std::string::npos)
                continue;
            ++found;
            SCOPED_TRACE(paragraph.text);
            std::vector<std::string> numbers = NumbersIn(paragraph.text);
            if (line.onlyFirst)
                numbers.resize(std::min<std::size_t>(numbers.size(), 1));
            EXPECT_EQ(numbers.size(), line.numbers.size());
            if (numbers.size() != line.numbers.size())
                continue;
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                if (!line.numbers[i].empty()) {
                    EXPECT_EQ(numbers[i], line.numbers[i]) << "number " << i + 1;
                }
            }
        }
        EXPECT_EQ(found, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Chambers, ReportMeaningTest, testing::Values(Chamber::Open, Chamber::Closed),
                         [](const testing::TestParamInfo<Chamber>& info) {
                             return std::string(info.param == Chamber::Closed ? "Closed" : "Open");
                         });

}  // namespace
}  // namespace zef::test
