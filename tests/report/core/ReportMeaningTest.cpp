// Each placeholder of the report must carry the value its words speak of: the source lines show
// the values entered under their own labels, and each equation is built from the entered values
// and the results it names. Every value of the room differs from every other, so a placeholder
// filled from a wrong named value shows up as a wrong number in its place. The section on the
// grilles, deflectors and glazing holds what those pages show for the counts chosen on them, and
// its equations hold for the numbers it prints.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "ReportFixture.h"
#include "VisibleText.h"
#include "calc/core/BoilerTypes.h"
#include "calc/core/DeflectorDiameterTable.h"
#include "calc/core/GrilleSizeTable.h"
#include "calc/core/ResultTabs.h"
#include "numbers/NumberText.h"
#include "session/Calculator.h"
#include "texts/UserTexts.h"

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

using SourceTexts = std::vector<std::pair<SourceField, const char*>>;

// A calculator on `inputs`, with the power in kW, the chamber and the counts chosen, that has
// calculated without failure.
struct CalculatedRoom {
    CalculatedRoom(const SourceTexts& inputs, Chamber chamber, int grilles = 1, int deflectors = 1)
    {
        for (const auto& [field, text] : inputs)
            calculator.Room().EnterSourceText(field, text);
        calculator.SetPowerUnit(PowerUnit::Kilowatt);
        calculator.SetChamber(chamber);
        calculator.ChooseGrilleCount(grilles);
        calculator.ChooseDeflectorCount(deflectors);
        complete = calculator.Calculate().Complete();
    }

    std::string Result(const char* name) { return AsText(store.Bind(name).Read()); }
    std::vector<VisibleParagraph> Report() { return VisibleParagraphs(DecodeCp1251(calculator.ReportBytes())); }

    NamedValueStore store;
    RecordingMessages messages;
    Calculator calculator{store, messages};
    bool complete = false;
};

const SourceTexts kDistinctRoom = {
    {SourceField::Power, "1200"},     {SourceField::Efficiency, "91"}, {SourceField::HeatingValue, "8100"},
    {SourceField::RoomVolume, "570"}, {SourceField::AirExchange, "2"}, {SourceField::AirVelocity, "1.3"},
    {SourceField::ExcessAir, "1.15"},
};

class ReportMeaningTest : public testing::TestWithParam<Chamber> {};

TEST_P(ReportMeaningTest, EveryPlaceholderShowsTheValueItsWordsName)
{
    const Chamber chamber = GetParam();
    CalculatedRoom room(kDistinctRoom, chamber);
    ASSERT_TRUE(room.complete);

    const std::string gas = room.Result(names::kGasConsumption);
    const std::string air = room.Result(names::kCombustionAir);
    const std::string supply = room.Result(names::kSupplyAir);
    const std::string freeSection = room.Result(names::kGrilleFreeSection);
    // All values differ, so that no swap can go unseen.
    const std::vector<std::string> values = {"1200", "91", "8100", "570",  "2",        "1.3",
                                             "1.15", gas,  air,    supply, freeSection};
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            EXPECT_NE(values[i], values[j]);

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
    const std::vector<VisibleParagraph> paragraphs = room.Report();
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

// A room whose grille area and deflector diameter outgrow the standard sizes for few of them.
const SourceTexts kLargeRoom = {
    {SourceField::Power, "102"},       {SourceField::Efficiency, "92"}, {SourceField::HeatingValue, "8000"},
    {SourceField::RoomVolume, "4000"}, {SourceField::AirExchange, "3"}, {SourceField::AirVelocity, "1"},
    {SourceField::ExcessAir, "1.2"},
};

struct ProposalCase {
    const char* name;
    const SourceTexts* inputs;
    Chamber chamber;
    int grilles;
    int deflectors;
    bool nothingFits = false;  // neither a standard grille nor a standard deflector
};

void PrintTo(const ProposalCase& c, std::ostream* out) { *out << c.name; }

// The captures of `pattern` in the one paragraph whose whole text it matches; none when no
// paragraph or more than one does.
std::vector<std::string> CapturesOfOne(const std::vector<VisibleParagraph>& paragraphs, const std::string& pattern)
{
    const std::regex expression(pattern);
    std::vector<std::string> captures;
    int found = 0;
    for (const VisibleParagraph& paragraph : paragraphs) {
        std::smatch match;
        if (!std::regex_match(paragraph.text, match, expression))
            continue;
        ++found;
        captures.assign(match.begin() + 1, match.end());
    }
    EXPECT_EQ(found, 1) << pattern;
    return found == 1 ? captures : std::vector<std::string>();
}

// Whether `printed` is `exact` rounded to the calculation's step of 0.0001, as each result of the
// section is.
::testing::AssertionResult RoundsTo(double exact, const std::string& printed)
{
    const double value = TextToReal(printed);
    if (std::abs(exact - value) <= 0.00005 * (1 + 1e-9))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << printed << " is not " << RealToText(exact) << " rounded to 0.0001";
}

class ReportProposalsTest : public testing::TestWithParam<ProposalCase> {};

TEST_P(ReportProposalsTest, SectionHoldsThePagesTextsAndItsEquationsHold)
{
    const ProposalCase& c = GetParam();
    CalculatedRoom room(*c.inputs, c.chamber, c.grilles, c.deflectors);
    ASSERT_TRUE(room.complete);
    const std::array<std::vector<std::string>, 4> pages = room.calculator.ResultTexts();
    const std::vector<std::string>& grille = pages[static_cast<std::size_t>(ResultTab::Grille)];
    const std::vector<std::string>& deflector = pages[static_cast<std::size_t>(ResultTab::Deflector)];
    const std::vector<std::string>& glazing = pages[static_cast<std::size_t>(ResultTab::Glazing)];
    const std::string none(Text(UserText::NoStandardSize));
    EXPECT_EQ(grille[3] == none && deflector[2] == none, c.nothingFits);
    const auto source = [&](SourceField field) { return room.calculator.Room().SourceText(field); };
    const std::vector<VisibleParagraph> paragraphs = room.Report();
    const std::string number = R"(([0-9.]+))";
    const std::string blanks = "\u00A0\u00A0\u00A0 ";

    const std::vector<std::string> count =
        CapturesOfOne(paragraphs, "Площадь решетки .* из " + number + " шт. решеток:");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0], grille[2]);

    const std::vector<std::string> area =
        CapturesOfOne(paragraphs, "F_\\{р\\} = " + number + " / 0.7 = " + number + " м\\^\\{2\\}," + blanks +
                                      "F_\\{1\\} = " + number + " / " + number + " = " + number +
                                      " м\\^\\{2\\}(?:; решетка\u00A0(.+),\u00A0" + number + "\u00A0м2|(; .+))");
    ASSERT_EQ(area.size(), 8u);
    EXPECT_EQ(area[0], grille[0]) << "the free section";
    EXPECT_EQ(area[1], grille[1]) << "the grille area";
    EXPECT_EQ(area[2], grille[1]);
    EXPECT_EQ(area[3], grille[2]) << "the count";
    EXPECT_TRUE(RoundsTo(TextToReal(area[0]) / 0.7, area[1]));
    EXPECT_TRUE(RoundsTo(TextToReal(area[2]) / TextToReal(area[3]), area[4]));
    if (grille[3] == none) {
        EXPECT_EQ(area[7], "; размер\u00A0решетки\u00A0не\u00A0найден");
    } else {
        EXPECT_EQ(area[5], grille[3]) << "the proposed grille beside the area it must cover";
        EXPECT_GE(TextToReal(area[6]), TextToReal(area[4])) << "its own area covers F1";
    }

    const std::vector<std::string> deflectors =
        CapturesOfOne(paragraphs, "Расчетный диаметр дефлектора .* из " + number + " шт. дефлекторов:");
    ASSERT_EQ(deflectors.size(), 1u);
    EXPECT_EQ(deflectors[0], deflector[1]);

    const std::vector<std::string> exhaust =
        CapturesOfOne(paragraphs, "D = \\(4 \\* " + number + " \\* " + number + " / \\(3600 \\* " + number +
                                      "\\) / π\\)\\^\\{0.5\\} \\* 1000 = " + number + " мм");
    ASSERT_EQ(exhaust.size(), 4u);
    EXPECT_EQ(exhaust[0], source(SourceField::RoomVolume));
    EXPECT_EQ(exhaust[1], source(SourceField::AirExchange));
    EXPECT_EQ(exhaust[2], source(SourceField::AirVelocity));
    EXPECT_EQ(exhaust[3], deflector[0]) << "the computed diameter";
    const double volumeRate = TextToReal(exhaust[0]) * TextToReal(exhaust[1]);
    EXPECT_TRUE(
        RoundsTo(std::sqrt(4 * volumeRate / (3600 * TextToReal(exhaust[2])) / std::numbers::pi) * 1000, exhaust[3]));

    const std::vector<std::string> each =
        CapturesOfOne(paragraphs, "d = " + number + " / " + number + "\\^\\{0.5\\} = " + number + " мм");
    ASSERT_EQ(each.size(), 3u);
    EXPECT_EQ(each[0], deflector[0]);
    EXPECT_EQ(each[1], deflector[1]);
    EXPECT_TRUE(RoundsTo(TextToReal(each[0]) / std::sqrt(TextToReal(each[1])), each[2]));

    const std::vector<std::string> proposals =
        CapturesOfOne(paragraphs, "Размер одной решетки, мм: (.+); диаметр дефлектора, мм: (.+)");
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0], grille[3]);
    const std::optional<GrilleSize> chosen = ChooseGrilleSize(area[2], std::stoi(area[3]));
    EXPECT_EQ(proposals[0], chosen ? std::string(chosen->sizeText) : none) << "the size of the area printed";
    EXPECT_EQ(proposals[1], deflector[2]);
    EXPECT_EQ(proposals[1], ChooseDeflectorDiameter(TextToReal(each[2])).value_or(none))
        << "the diameter of the one printed";

    const std::vector<std::string> windows = CapturesOfOne(
        paragraphs, "Площадь остекления для теплогенераторных .*: F_\\{ост\\} = " + number + " \\* 0.03 = " + number +
                        " м\\^\\{2\\}; для котельных встроенных.*: F_\\{ост\\} = " + number + " \\* 0.05 = " + number +
                        " м\\^\\{2\\}.");
    ASSERT_EQ(windows.size(), 4u);
    EXPECT_EQ(windows[0], source(SourceField::RoomVolume));
    EXPECT_EQ(windows[1], glazing[0]);
    EXPECT_EQ(windows[2], source(SourceField::RoomVolume));
    EXPECT_EQ(windows[3], glazing[1]);
    EXPECT_TRUE(RoundsTo(TextToReal(windows[0]) * 0.03, windows[1]));
    EXPECT_TRUE(RoundsTo(TextToReal(windows[2]) * 0.05, windows[3]));
}

// For each template, one to four grilles and deflectors; the large room for few of them fits no
// standard size, and for more of them the largest.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ReportProposalsTest,
    testing::Values(ProposalCase{"OpenOneOfEach", &kDistinctRoom, Chamber::Open, 1, 1},
                    ProposalCase{"OpenTwoGrillesThreeDeflectors", &kDistinctRoom, Chamber::Open, 2, 3},
                    ProposalCase{"OpenThreeGrillesTwoDeflectors", &kDistinctRoom, Chamber::Open, 3, 2},
                    ProposalCase{"OpenFourOfEach", &kDistinctRoom, Chamber::Open, 4, 4},
                    ProposalCase{"ClosedOneOfEach", &kDistinctRoom, Chamber::Closed, 1, 1},
                    ProposalCase{"ClosedTwoGrillesFourDeflectors", &kDistinctRoom, Chamber::Closed, 2, 4},
                    ProposalCase{"ClosedThreeGrillesTwoDeflectors", &kDistinctRoom, Chamber::Closed, 3, 2},
                    ProposalCase{"ClosedFourGrillesThreeDeflectors", &kDistinctRoom, Chamber::Closed, 4, 3},
                    ProposalCase{"LargeOpenNothingFitsOne", &kLargeRoom, Chamber::Open, 1, 1, true},
                    ProposalCase{"LargeClosedNothingFitsOne", &kLargeRoom, Chamber::Closed, 1, 2, true},
                    ProposalCase{"LargeOpenFourOfEachFit", &kLargeRoom, Chamber::Open, 4, 4}),
    [](const testing::TestParamInfo<ProposalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zef::test
