// The calculator that the front ends drive and zef-calc run one calculation: for the table of
// rooms that every front end must calculate alike, the calculator's result texts are zef-calc's
// printed lines under the same captions, its messages are zef-calc's lines on standard error,
// and its report is the one zef-calc writes, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calc/core/BoilerTypes.h"
#include "calc/core/GrilleSizeTable.h"
#include "calc/core/PowerUnits.h"
#include "calc/core/ResultTabs.h"
#include "encoding/Cp1251.h"
#include "numbers/NumberText.h"
#include "params/NamedValueStore.h"
#include "params/ParameterNames.h"
#include "session/Calculator.h"
#include "session/CollectedMessages.h"
#include "tests/support/FrontEndRooms.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZefCalcProcess.h"
#include "texts/Trimmed.h"

namespace zef {
namespace {

using test::FrontEndRoom;

class CalculatorAgreement : public testing::TestWithParam<FrontEndRoom> {
protected:
    CalculatorAgreement() { test::WriteBytes(savedInputs, SavedInputsBytes()); }

    std::string SavedInputsBytes() const { return EncodeCp1251("[save]\r\n" + GetParam().savedInputs); }

    // The room's inputs loaded, its choices made, calculated, and the counts set to the room's.
    void CalculateInTheCalculator()
    {
        const FrontEndRoom& room = GetParam();
        calculator.LoadInputs(SavedInputsBytes());
        // A typed text reaches the calculator as the field takes it.
        for (const auto& [option, text] : room.typed)
            calculator.EnterFieldText(test::SourceFieldOfOption(option), NumberFieldInput(text));
        calculator.SetPowerUnit(PowerUnitAt(room.unit));
        calculator.SetChamber(*ChamberAt(room.chamber));
        calculator.Calculate();
        for (int count = 2; count <= room.grilles; ++count)
            calculator.ChooseGrilleCount(count);
        for (int count = 2; count <= room.deflectors; ++count)
            calculator.ChooseDeflectorCount(count);
    }

    test::ZefCalcRun CalculateWithZefCalc(std::vector<std::string> more = {}) const
    {
        const FrontEndRoom& room = GetParam();
        const std::vector<std::string> arguments = test::ZefCalcArguments(room, savedInputs, more);
        test::ZefCalcRun run = test::RunZefCalc(ZEF_CALC, arguments, folder.path());
        EXPECT_FALSE(run.hung);
        return run;
    }

    // The calculator's result texts under their pages' and rows' captions, as zef-calc prints them.
    test::Pages CalculatorPages() const
    {
        test::Pages pages;
        const auto texts = calculator.ResultTexts();
        for (std::size_t page = 0; page < kResultTabs.size(); ++page) {
            const ResultTabText& tab = ResultTabTexts(kResultTabs[page]);
            test::PageRows& rows = pages[std::string(Trimmed(Text(tab.tab)))];
            for (std::size_t row = 0; row < tab.rows.size(); ++row)
                rows.push_back({std::string(Trimmed(Text(tab.rows[row].caption))), texts[page].at(row)});
        }
        return pages;
    }

    test::TempFolder folder;
    std::filesystem::path savedInputs = folder / "zef.ft";
    NamedValueStore store;
    CollectedMessages messages;
    Calculator calculator{store, messages};
};

std::filesystem::path RoomTable() { return std::filesystem::path(ZEF_FRONT_END_ROOMS); }

TEST_P(CalculatorAgreement, EveryResultTextAndMessageIsZefCalcs)
{
    CalculateInTheCalculator();
    const test::ZefCalcRun run = CalculateWithZefCalc();
    if (!GetParam().refused) {
        EXPECT_EQ(test::PrintedPages(run.out), CalculatorPages());
    }
    std::vector<std::string> shown;
    for (const ShownMessage& message : messages.Take())
        shown.push_back("zef-calc: " + message.caption + ": " + message.text);
    EXPECT_EQ(test::MessageLines(run.err), shown);
    EXPECT_EQ(calculator.ReportReady(), !GetParam().refused && shown.empty());
}

// The proposed grille covers the area each grille must have, and no size before it in the table
// does; for the rooms on which the old rule (the largest size not above that area) gave a smaller
// grille, the size the mended rule gives.
TEST_P(CalculatorAgreement, TheProposedGrilleIsTheFirstThatCoversTheAreaPerGrille)
{
    if (GetParam().refused) {
        GTEST_SKIP() << "nothing calculated";
    }
    CalculateInTheCalculator();
    const GrilleSelection& grilles = calculator.Room().Grilles();
    const std::string grilleArea = AsText(store.Bind(names::kGrilleArea).Read());
    const double required = TextToReal(grilleArea) / grilles.Count();
    std::string firstCovering(Text(UserText::NoStandardSize));
    for (const GrilleSize& size : GrilleSizeTable()) {
        if (size.AreaInSquareMillimetres() >= required * 1e6 - 1e-6) {
            firstCovering = size.sizeText;
            break;
        }
    }
    EXPECT_EQ(grilles.Size(), firstCovering) << grilleArea << " m2 for " << grilles.Count();
    const std::map<std::string, std::string> mended = {
        {"Defaults", "700х200"},                           // 0.1206 m2; once "600х200", 0.12 m2
        {"DefaultsTwoGrilles", "400х200"},                 // 0.0603 m2; once "300х200", 0.06 m2
        {"TwoGrillesOf74CubicMetresClosed", "300х200"},    // 0.04405 m2; once "300х100", 0.03 m2
        {"OneGrilleOf120KilowattsClosed", "500х200"},      // 0.0869 m2; once "400х200", 0.08 m2
        {"ThreeGrillesEachExactlyASizesArea", "300х200"},  // 0.06 m2, its own area
    };
    if (const auto pinned = mended.find(GetParam().name); pinned != mended.end()) {
        EXPECT_EQ(grilles.Size(), pinned->second);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, CalculatorAgreement, testing::ValuesIn(test::FrontEndRooms(RoomTable())),
                         test::RoomName);

class CalculatorReportAgreement : public CalculatorAgreement {};

TEST_P(CalculatorReportAgreement, ReportIsZefCalcsByteForByte)
{
    CalculateInTheCalculator();
    const std::string report = calculator.ReportBytes();
    ASSERT_FALSE(report.empty());
    const test::ZefCalcRun run = CalculateWithZefCalc({"--report", "zef-calc.doc"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(test::ReadBytes(folder / "zef-calc.doc"), report);
}

INSTANTIATE_TEST_SUITE_P(Rooms, CalculatorReportAgreement, testing::ValuesIn(test::ReportRooms(RoomTable())),
                         test::RoomName);

TEST(Calculator, AnEditAfterTheCalculationTakesTheReportAway)
{
    NamedValueStore store;
    CollectedMessages messages;
    Calculator calculator(store, messages);
    calculator.LoadInputs("");
    calculator.SetPowerUnit(PowerUnit::Kilowatt);
    calculator.SetChamber(Chamber::Open);
    calculator.Calculate();
    ASSERT_TRUE(calculator.ReportReady());
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_EQ(calculator.EnterFieldText(0, "125"), NumberEdit::Accept);
    EXPECT_FALSE(calculator.ReportReady());
    EXPECT_TRUE(calculator.ReportBytes().empty());
}

// A zef.ft whose encoding cannot be read faithfully (here a Windows-1251 text with a control
// byte that no text holds) gives the defaults and its notice, and the inputs saved from it go into
// a new file: its names and values, read in a wrong encoding, would be wrong ones.
TEST(Calculator, AZefFtWhoseEncodingCannotBeReadGivesTheDefaultsAndANewFile)
{
    NamedValueStore store;
    CollectedMessages messages;
    Calculator calculator(store, messages);
    const std::string unreadable = EncodeCp1251("[save]\r\nКПД=85\r\n[other]\r\nkey=\x01\r\n");
    const std::optional<ShownMessage> notice = calculator.LoadInputs(unreadable);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->caption, "Внимание");
    EXPECT_EQ(calculator.FieldText(1), "92");
    const std::string saved = DecodeCp1251(calculator.SaveInputs(unreadable));
    EXPECT_NE(saved.find("КПД=92\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("[other]"), std::string::npos) << saved;
}

}  // namespace
}  // namespace zef
