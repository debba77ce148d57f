/*
 * Tests the boiler room calculation through its public calls. Source texts go in field by field as
 * the panel would hand them on, and the power unit and boiler type are chosen. Calculate then runs
 * nine steps that write their results as named values in a NamedValueStore, while
 * RecordingMessages collects the messages instead of showing them. Parameterised suites cover
 * complete results, failing steps and refused source values. The remaining tests cover how field
 * texts are judged, how saved values fill the fields, the record of the last complete calculation
 * and what outdates it, and the unit and list helpers; results are compared as the texts AsText
 * gives, so rounding is checked exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "numbers/NumberText.h"
#include "params/NamedValueStore.h"
#include "params/ParameterNames.h"
#include "tests/support/Recorders.h"

namespace zef {
namespace {

using test::RecordedMessage;
using test::RecordingMessages;

// The source values of a calculation; defaults are the saved inputs' built-in defaults.
struct Inputs {
    double power = 102;
    // Optional because the calculation also accepts having no power unit; std::nullopt here is
    // passed on to SetPowerUnit as no choice.
    std::optional<PowerUnit> unit = PowerUnit::Kilowatt;
    double efficiency = 92;
    double heatingValue = 8000;
    double roomVolume = 56;
    double airExchange = 3;
    double airVelocity = 1;
    double excessAir = 1.2;
    std::optional<Chamber> boilerType = Chamber::Open;  // none: nothing chosen
};

// A boiler room's calculation with the inputs entered as the panel's fields would hand them on.
class Calculation {
public:
    // store and messages are declared before calculation_, so they are constructed first and
    // already exist when calculation_ is given references to them.
    explicit Calculation(const Inputs& inputs) : calculation_(store, messages)
    {
        // Each number goes through RealToText and EnterSourceText, so the calculation judges the
        // same text a field would give it; even 1e300 enters as text.
        const std::pair<SourceField, double> texts[] = {
            {SourceField::Power, inputs.power},
            {SourceField::Efficiency, inputs.efficiency},
            {SourceField::HeatingValue, inputs.heatingValue},
            {SourceField::RoomVolume, inputs.roomVolume},
            {SourceField::AirExchange, inputs.airExchange},
            {SourceField::AirVelocity, inputs.airVelocity},
            {SourceField::ExcessAir, inputs.excessAir},
        };
        for (const auto& [field, value] : texts)
            calculation_.EnterSourceText(field, RealToText(value));
        // The unit is set even when empty, so an Inputs without a unit leaves the calculation with
        // none chosen.
        calculation_.SetPowerUnit(inputs.unit);
        // SetChamber takes no empty value, so it is only called when a type is given; otherwise
        // nothing is chosen, which NoBoilerTypeCountsAsOpen relies on.
        if (inputs.boilerType)
            calculation_.SetChamber(*inputs.boilerType);
    }

    // Reads the named value from the shared store as text, so expected results are written as the
    // program would print them, e.g. "11.9".
    std::string Text(const char* name) { return AsText(store.Bind(name).Read()); }
    CalculationOutcome Run() { return calculation_.Calculate(); }
    GrilleSelection& Grilles() { return calculation_.Grilles(); }
    DeflectorSelection& Deflectors() { return calculation_.Deflectors(); }

    NamedValueStore store;
    RecordingMessages messages;

private:
    BoilerRoomCalculation calculation_;
};

// The nine result names in step order; the same index picks the expected text and the failing flag
// in the cases below, so those vectors need nine entries in this order.
const std::vector<const char*> kResultNames = {
    names::kGasConsumption,    names::kCombustionAir,     names::kSupplyAir,
    names::kExhaustAir,        names::kGrilleFreeSection, names::kGrilleArea,
    names::kDeflectorDiameter, names::kGlazingSmall,      names::kGlazingBuiltIn,
};

// One complete calculation: change alters the default Inputs before the calculation is built from
// them.
struct ResultCase {
    const char* name;
    std::function<void(Inputs&)> change;
    std::vector<std::string> expected;  // the nine result texts, in step order
};

class BaseCalculationResults : public testing::TestWithParam<ResultCase> {};

// Every result must be stored as a Real, not as a text, and read back as the expected text; a
// complete run shows no message.
TEST_P(BaseCalculationResults, WritesEveryStepRoundedAsReal)
{
    Inputs inputs;
    GetParam().change(inputs);
    Calculation calculation(inputs);

    EXPECT_TRUE(calculation.Run().Complete());
    EXPECT_TRUE(calculation.messages.shown.empty());
    for (std::size_t step = 0; step < kResultNames.size(); ++step) {
        SCOPED_TRACE(kResultNames[step]);
        EXPECT_EQ(calculation.store.Bind(kResultNames[step]).Read().ValueKind(), DataValue::Kind::Real);
        EXPECT_EQ(calculation.Text(kResultNames[step]), GetParam().expected[step]);
    }
}

// With the defaults in kW the gas consumption is 11.9 and the combustion air 135.7. The exhaust
// air 168 is 56 × 3, since it does not change with the power unit. The open chamber's supply air
// 303.7 is 168 + 135.7, while the closed chamber's is 168. In kcal/h, 102 is only 0.118626 kW, so
// gas and combustion air round to 0 and the open supply air is 168.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseCalculationResults,
    testing::Values(ResultCase{"DefaultsOpenChamber",
                               [](Inputs&) {},
                               {"11.9", "135.7", "303.7", "168", "0.0844", "0.1206", "243.7578", "1.68", "2.8"}},
                    ResultCase{"DefaultsClosedChamber",
                               [](Inputs& in) { in.boilerType = Chamber::Closed; },
                               {"11.9", "135.7", "168", "168", "0.0467", "0.0667", "243.7578", "1.68", "2.8"}},
                    // 102 MW is 102000 kW: the air volumes follow the larger gas consumption.
                    ResultCase{"PowerInMegawatts",
                               [](Inputs& in) { in.unit = PowerUnit::Megawatt; },
                               {"11915.7", "135839", "136007", "168", "37.7797", "53.971", "243.7578", "1.68", "2.8"}},
                    ResultCase{
                        "PowerInGigacaloriesPerHour",
                        [](Inputs& in) { in.unit = PowerUnit::GigacaloriePerHour; },
                        {"13858", "157981.2", "158149.2", "168", "43.9303", "62.7576", "243.7578", "1.68", "2.8"}},
                    ResultCase{"PowerInKilocaloriesPerHour",
                               [](Inputs& in) { in.unit = PowerUnit::KilocaloriePerHour; },
                               {"0", "0", "168", "168", "0.0467", "0.0667", "243.7578", "1.68", "2.8"}},
                    // 177.85 m3 an hour of supply air lies just below 177.85: rounded to 0.1 it is 177.8.
                    ResultCase{"SupplyAirJustBelowAMiddle",
                               [](Inputs& in) {
                                   // With a closed chamber and an air exchange of 1 the supply air
                                   // comes from the room volume alone, so its rounding shows
                                   // directly; the exhaust air rounds the same way.
                                   in.boilerType = Chamber::Closed;
                                   in.airExchange = 1;
                                   in.roomVolume = 177.85;
                               },
                               {"11.9", "135.7", "177.8", "177.8", "0.0494", "0.0706", "250.8019", "5.3355", "8.8925"}},
                    // While no boiler type is chosen the open-chamber texts are used.
                    ResultCase{"NoBoilerTypeCountsAsOpen",
                               [](Inputs& in) { in.boilerType = std::nullopt; },
                               {"11.9", "135.7", "303.7", "168", "0.0844", "0.1206", "243.7578", "1.68", "2.8"}}),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// A run in which some steps fail: each failing step must be reported and must leave its named
// value untouched.
struct FailureCase {
    const char* name;
    std::function<void(Inputs&)> change;
    std::vector<bool> failing;          // per step: keeps its previous value
    std::vector<std::string> expected;  // texts after the run; failing steps keep "777"
};

class BaseCalculationFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(BaseCalculationFailures, ShowsOneMessagePerFailingStepAndKeepsItsName)
{
    Inputs inputs;
    GetParam().change(inputs);
    Calculation calculation(inputs);
    // Every result is preset to 777, so a step that keeps its previous value can be told apart
    // from one that writes.
    for (const char* name : kResultNames)
        calculation.store.Bind(name).Write(DataValue::Real(777));

    const CalculationOutcome outcome = calculation.Run();
    // stepFailed is copied into a vector<bool> so it can be compared with the case's flags in one
    // expectation.
    EXPECT_EQ(std::vector<bool>(outcome.stepFailed.begin(), outcome.stepFailed.end()), GetParam().failing);
    // One message per failed step: the number of shown messages must equal FailedStepCount.
    ASSERT_EQ(calculation.messages.shown.size(), static_cast<std::size_t>(outcome.FailedStepCount()));
    for (const RecordedMessage& message : calculation.messages.shown) {
        EXPECT_EQ(message.caption, "ОШИБКА!!!");
        EXPECT_EQ(message.text, "Проверьте правильность исходных данных!");
    }
    for (std::size_t step = 0; step < kResultNames.size(); ++step) {
        SCOPED_TRACE(kResultNames[step]);
        EXPECT_EQ(calculation.Text(kResultNames[step]), GetParam().expected[step]);
    }
}

// Later steps read what earlier ones left. In ResultTooLargeToRound step 2 reads the 777 kept by
// step 1: 777 × 9.5 × 1.2 = 8857.8, and the supply air is 8857.8 + 168 = 9025.8. In HugeRoomVolume
// the grille area 1110 is 777 / 0.7, just as the default 0.1206 is 0.0844 / 0.7 rounded.
INSTANTIATE_TEST_SUITE_P(Cases, BaseCalculationFailures,
                         testing::Values(
                             // A room too large to round its air volumes: steps 3, 5, 7, 8 and 9 fail; step 4 reads
                             // the supply air left at 777, step 6 the free section left at 777.
                             FailureCase{"HugeRoomVolume",
                                         [](Inputs& in) { in.roomVolume = 1e300; },
                                         {false, false, true, false, true, false, true, true, true},
                                         {"11.9", "135.7", "777", "641.3", "777", "1110", "777", "777", "777"}},
                             // A gas consumption of about 1.2e19 cannot be rounded to 0.0001 in 64 bits: the step
                             // fails like a formula error instead of writing a wrong number.
                             FailureCase{
                                 "ResultTooLargeToRound",
                                 [](Inputs& in) { in.power = 1e20; },
                                 {true, false, false, false, false, false, false, false, false},
                                 {"777", "8857.8", "9025.8", "168", "2.5072", "3.5817", "243.7578", "1.68", "2.8"}}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Without a power unit the gas consumption would come out as 0 for a room with a heat output:
// the calculation asks for the unit instead and changes nothing.
TEST(BaseCalculation, WithoutPowerUnitAsksForItAndWritesNothing)
{
    Inputs inputs;
    // Only the unit is missing; every other input keeps its default.
    inputs.unit = std::nullopt;
    Calculation calculation(inputs);
    for (const char* name : kResultNames)
        calculation.store.Bind(name).Write(DataValue::Real(777));

    const CalculationOutcome outcome = calculation.Run();
    EXPECT_TRUE(outcome.noPowerUnit);
    EXPECT_FALSE(outcome.Complete());
    ASSERT_EQ(calculation.messages.shown.size(), 1u);
    EXPECT_EQ(calculation.messages.shown[0].caption, "ОШИБКА!!!");
    EXPECT_EQ(calculation.messages.shown[0].text, "Выберите единицы мощности котельной.");
    for (const char* name : kResultNames)
        EXPECT_EQ(calculation.Text(name), "777") << name;
    // The kilowatts named value is not written either, matching ConvertedPower, which gives an
    // empty value without a unit.
    EXPECT_TRUE(calculation.store.Bind(names::kPowerInKilowatts).Read().IsEmpty());
    // Nor is anything chosen for the grille and the deflector.
    EXPECT_EQ(calculation.Grilles().Size(), "0");
    EXPECT_EQ(calculation.Deflectors().Diameter(), "0");
}

// A source value outside its range: field is the one the outcome must name, and message is the
// exact text shown.
struct RefusalCase {
    const char* name;
    std::function<void(Inputs&)> change;
    SourceField field;
    const char* message;
};

class SourceValueRefusals : public testing::TestWithParam<RefusalCase> {};

// A value no boiler room can have runs no step: one message names the field, nothing is written.
TEST_P(SourceValueRefusals, NameTheFieldAndCalculateNothing)
{
    Inputs inputs;
    GetParam().change(inputs);
    Calculation calculation(inputs);
    // The same 777 preset as in the failure cases shows that a refusal writes no result.
    for (const char* name : kResultNames)
        calculation.store.Bind(name).Write(DataValue::Real(777));

    const CalculationOutcome outcome = calculation.Run();
    // refusedValue names the single field reported, even when several are out of range.
    EXPECT_EQ(outcome.refusedValue, GetParam().field);
    EXPECT_FALSE(outcome.Complete());
    ASSERT_EQ(calculation.messages.shown.size(), 1u);
    EXPECT_EQ(calculation.messages.shown[0].caption, "ОШИБКА!!!");
    EXPECT_EQ(calculation.messages.shown[0].text, GetParam().message);
    for (const char* name : kResultNames)
        EXPECT_EQ(calculation.Text(name), "777") << name;
    // The converted power stays empty as well.
    EXPECT_TRUE(calculation.store.Bind(names::kPowerInKilowatts).Read().IsEmpty());
}

// The bounds these cases set: power, heating value and velocity above 0; efficiency above 0 and at
// most 100; room volume and air exchange not negative; excess air at least 1. The next test checks
// that values at the accepted limits pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, SourceValueRefusals,
    testing::Values(RefusalCase{"NegativePower", [](Inputs& in) { in.power = -5; }, SourceField::Power,
                                "Мощность котельной должна быть больше нуля."},
                    RefusalCase{"ZeroPower", [](Inputs& in) { in.power = 0; }, SourceField::Power,
                                "Мощность котельной должна быть больше нуля."},
                    RefusalCase{"ZeroEfficiency", [](Inputs& in) { in.efficiency = 0; }, SourceField::Efficiency,
                                "КПД котельной должен быть больше нуля и не больше 100 %."},
                    RefusalCase{"EfficiencyAboveAHundred", [](Inputs& in) { in.efficiency = 100.5; },
                                SourceField::Efficiency, "КПД котельной должен быть больше нуля и не больше 100 %."},
                    RefusalCase{"ZeroHeatingValue", [](Inputs& in) { in.heatingValue = 0; }, SourceField::HeatingValue,
                                "Низшая теплота сгорания газа должна быть больше нуля."},
                    RefusalCase{"NegativeRoomVolume", [](Inputs& in) { in.roomVolume = -1; }, SourceField::RoomVolume,
                                "Объем котельной не может быть отрицательным."},
                    RefusalCase{"NegativeAirExchange", [](Inputs& in) { in.airExchange = -0.1; },
                                SourceField::AirExchange,
                                "Требуемый воздухообмен в котельной не может быть отрицательным."},
                    RefusalCase{"ZeroVelocity", [](Inputs& in) { in.airVelocity = 0; }, SourceField::AirVelocity,
                                "Допустимая скорость воздуха в решетке должна быть больше нуля."},
                    RefusalCase{"ZeroExcessAir", [](Inputs& in) { in.excessAir = 0; }, SourceField::ExcessAir,
                                "Коэффициент избытка воздуха за котлами должен быть не меньше 1."},
                    RefusalCase{"ExcessAirBelowOne", [](Inputs& in) { in.excessAir = 0.9999; }, SourceField::ExcessAir,
                                "Коэффициент избытка воздуха за котлами должен быть не меньше 1."},
                    // With several, the topmost field is named.
                    RefusalCase{"TopmostOfTwo",
                                [](Inputs& in) {
                                    // Heating value sits above excess air among the fields, so it
                                    // is the one named, although both values are refused.
                                    in.excessAir = 0;
                                    in.heatingValue = -8000;
                                },
                                SourceField::HeatingValue, "Низшая теплота сгорания газа должна быть больше нуля."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Unusual values that a room can have are calculated as before.
TEST(SourceValueRanges, TakeEveryPossibleValueUpToTheLimits)
{
    // Each change is applied to fresh default Inputs. Efficiency 100, excess air 1 and a room
    // volume or air exchange of 0 lie just inside the refused 100.5, 0.9999 and negatives.
    const std::function<void(Inputs&)> changes[] = {
        [](Inputs& in) { in.efficiency = 40; },    [](Inputs& in) { in.efficiency = 100; },
        [](Inputs& in) { in.excessAir = 2.5; },    [](Inputs& in) { in.roomVolume = 0; },
        [](Inputs& in) { in.airExchange = 0; },    [](Inputs& in) { in.power = 1e-9; },
        [](Inputs& in) { in.airVelocity = 0.01; }, [](Inputs& in) { in.excessAir = 1; },
    };
    // The index is printed so that a failing case can be found in the list.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        Inputs inputs;
        changes[i](inputs);
        Calculation calculation(inputs);
        EXPECT_TRUE(calculation.Run().Complete()) << "case " << i;
        EXPECT_TRUE(calculation.messages.shown.empty()) << "case " << i;
    }
}

// The report prints the heat output beside the gas consumption computed from it: the
// calculation publishes the kilowatts it used.
TEST(BaseCalculation, PublishesThePowerInKilowattsItUsed)
{
    // The factors these texts show: 1 MW is 1000 kW and 1000 kcal/h is 1.163 kW, so 102 kcal/h is
    // 0.118626 kW and 102 Gcal/h is 118626 kW.
    const struct {
        PowerUnit unit;
        const char* kilowatts;
    } cases[] = {{PowerUnit::Kilowatt, "102"},
                 {PowerUnit::Megawatt, "102000"},
                 {PowerUnit::KilocaloriePerHour, "0.118626"},
                 {PowerUnit::GigacaloriePerHour, "118626"}};
    for (const auto& c : cases) {
        Inputs inputs;
        inputs.unit = c.unit;
        Calculation calculation(inputs);
        calculation.Run();
        // The unit's option name labels a failure.
        EXPECT_EQ(calculation.Text(names::kPowerInKilowatts), c.kilowatts) << EntryOf(c.unit).optionName;
    }
}

TEST(BaseCalculation, ReadsItsArgumentsAtEvaluationTime)
{
    Inputs inputs;
    Calculation calculation(inputs);
    calculation.Run();
    // Step 2 used the rounded gas consumption of step 1 (11.9 × 9.5 × 1.2 = 135.66), not the
    // unrounded 11.92... (which would give 135.9).
    EXPECT_EQ(calculation.Text(names::kCombustionAir), "135.7");

    // A second run reads the values written by the first: nothing else changes the results.
    calculation.Run();
    // The exhaust air is still 168 after the second run.
    EXPECT_EQ(calculation.Text(names::kExhaustAir), "168");
    // The second run also shows no message.
    EXPECT_TRUE(calculation.messages.shown.empty());
}

// A bare calculation over its own store with nothing entered or chosen. Named reads the value the
// calculation publishes for a field, which can differ from the field's own SourceText and
// SourceValue.
class SourceFieldsTest : public testing::Test {
protected:
    SourceFieldsTest() : calculation(store, messages) {}

    DataValue Named(SourceField field) { return calculation.SourceNamedValue(field).Read(); }

    NamedValueStore store;
    RecordingMessages messages;
    BoilerRoomCalculation calculation;
};

// Each text entered after the last, as typing into the efficiency field would hand them on.
TEST_F(SourceFieldsTest, JudgesEachTextAsTheNumberFieldDoes)
{
    // The space in "1e 2" is accepted: the text stays as typed and its value is 100. A comma is
    // refused.
    const struct {
        const char* entered;
        NumberEdit edit;
        const char* text;     // the field's text afterwards
        DataValue value;      // what the formulas read
        DataValue published;  // "КПД" afterwards
    } steps[] = {
        {"9", NumberEdit::Accept, "9", DataValue::Real(9), DataValue::Real(9)},
        {"92", NumberEdit::Accept, "92", DataValue::Real(92), DataValue::Real(92)},
        {"92,", NumberEdit::Revert, "92", DataValue::Real(92), DataValue::Real(92)},
        {"92e", NumberEdit::Unfinished, "92e", DataValue(), DataValue::Real(92)},
        {"92ex", NumberEdit::Revert, "92", DataValue::Real(92), DataValue::Real(92)},
        {"1e 2", NumberEdit::Accept, "1e 2", DataValue::Real(100), DataValue::Real(100)},
        {"", NumberEdit::Unfinished, "", DataValue(), DataValue::Real(100)},
        {"x", NumberEdit::Revert, "1e 2", DataValue::Real(100), DataValue::Real(100)},
    };
    // Steps run in order on one field, so each starts from the text left by the step before. A
    // Revert goes back to the last text, e.g. "x" back to "1e 2". An Unfinished text such as "92e"
    // or "" gives an empty value, while the named value keeps the last accepted number.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.entered);
        EXPECT_EQ(calculation.EnterSourceText(SourceField::Efficiency, step.entered), step.edit);
        EXPECT_EQ(calculation.SourceText(SourceField::Efficiency), step.text);
        EXPECT_EQ(calculation.SourceValue(SourceField::Efficiency), step.value);
        EXPECT_EQ(Named(SourceField::Efficiency), step.published);
    }
}

TEST_F(SourceFieldsTest, FillingShowsLoadedNumbersAndLeavesOtherTextsInTheirNamedValues)
{
    // Texts as loaded inputs would give them; the efficiency is written as a Real instead.
    store.Bind(names::kPower).Write(DataValue::Text("102"));
    store.Bind(names::kExcessAir).Write(DataValue::Text("9,5"));   // not a number
    store.Bind(names::kAirVelocity).Write(DataValue::Text("1e"));  // the beginning of one
    store.Bind(names::kEfficiency).Write(DataValue::Real(85));
    calculation.FillSourceFields();

    EXPECT_EQ(calculation.SourceText(SourceField::Power), "102");
    EXPECT_EQ(Named(SourceField::Power), DataValue::Real(102));
    EXPECT_EQ(calculation.SourceText(SourceField::Efficiency), "85");
    // A text that is no number leaves the field empty but stays unchanged in its named value.
    EXPECT_EQ(calculation.SourceText(SourceField::ExcessAir), "");
    EXPECT_EQ(Named(SourceField::ExcessAir), DataValue::Text("9,5"));
    // The beginning of a number is shown as typed with no value, like an Unfinished edit.
    EXPECT_EQ(calculation.SourceText(SourceField::AirVelocity), "1e");
    EXPECT_TRUE(calculation.SourceValue(SourceField::AirVelocity).IsEmpty());
    EXPECT_EQ(Named(SourceField::AirVelocity), DataValue::Text("1e"));
    EXPECT_TRUE(calculation.SourceValue(SourceField::HeatingValue).IsEmpty());  // never written
}

// The power unit and boiler type saved with the values are read by their texts and by the
// command line's names for them; a text that names neither chooses nothing.
TEST_F(SourceFieldsTest, FillingChoosesTheSavedUnitAndBoilerTypeByTextOrOptionName)
{
    const struct {
        const char* unit;
        const char* boilerType;
        std::optional<PowerUnit> chosenUnit;
        std::optional<Chamber> chosenChamber;
    } cases[] = {
        {"ватт", "полуоткрытая", std::nullopt, std::nullopt},
        {"MW", "closed", PowerUnit::Megawatt, Chamber::Closed},
        {"кВт", "открытая", PowerUnit::Kilowatt, Chamber::Open},
        {"Gcal/h", "closed", PowerUnit::GigacaloriePerHour, Chamber::Closed},
        {"ккал/час", "open", PowerUnit::KilocaloriePerHour, Chamber::Open},
    };
    // Each case overwrites both choices and fills again, trying both the list texts (кВт,
    // открытая) and the option names (MW, closed). The case with neither comes first, so there is
    // no earlier choice to keep.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        store.Bind(names::kPowerUnitChoice).Write(DataValue::Text(c.unit));
        store.Bind(names::kBoilerTypeChoice).Write(DataValue::Text(c.boilerType));
        calculation.FillSourceFields();
        EXPECT_EQ(calculation.ChosenPowerUnit(), c.chosenUnit);
        EXPECT_EQ(calculation.ChosenChamber(), c.chosenChamber);
    }
}

TEST_F(SourceFieldsTest, ARoomVolumeIsPublishedAsTheNumberOfItsText)
{
    // 1/3 becomes a 15-digit text, and the published number is that text read back, not 1/3
    // itself, so the text, the value and the named value agree.
    calculation.TakeRoomVolume(1.0 / 3.0);
    EXPECT_EQ(calculation.SourceText(SourceField::RoomVolume), "0.333333333333333");
    EXPECT_EQ(Named(SourceField::RoomVolume), DataValue::Real(TextToReal("0.333333333333333")));
    EXPECT_EQ(calculation.SourceValue(SourceField::RoomVolume), Named(SourceField::RoomVolume));
}

TEST_F(SourceFieldsTest, TheBoilerTypeIsWrittenWhenChosen)
{
    // Before any choice the chamber named value is empty and nothing is chosen.
    EXPECT_TRUE(store.Bind(names::kChamberType).Read().IsEmpty());
    EXPECT_EQ(calculation.ChosenChamber(), std::nullopt);
    calculation.SetChamber(Chamber::Closed);
    // Closed is stored as the integer 1 and Open as 0, the same positions that ChamberAt gives
    // them.
    EXPECT_EQ(store.Bind(names::kChamberType).Read(), DataValue::Integer(1));
    calculation.SetChamber(Chamber::Open);
    EXPECT_EQ(store.Bind(names::kChamberType).Read(), DataValue::Integer(0));
}

// The defaults entered, open chamber, kW: a complete calculation that stands.
class LastCalculationTest : public SourceFieldsTest {
protected:
    // The texts are looked up by Index(field), so their order must follow the fields' indices;
    // they are the same defaults as Inputs.
    LastCalculationTest()
    {
        const char* const defaults[] = {"102", "92", "8000", "56", "3", "1", "1.2"};
        for (SourceField field : kSourceFields)
            calculation.EnterSourceText(field, defaults[Index(field)]);
        calculation.SetPowerUnit(PowerUnit::Kilowatt);
        calculation.SetChamber(Chamber::Open);
        // Counts each call of the outdated handler, so a test can tell one notice from none or
        // several.
        calculation.SetCalculationOutdatedHandler([this] { ++outdated; });
    }

    // Reads from the record of the last complete calculation, not from the live store.
    std::string Recorded(const char* name) { return AsText(calculation.LastCalculation().Bind(name).Read()); }

    int outdated = 0;
};

TEST_F(LastCalculationTest, RecordsWhatACompleteCalculationReadAndWrote)
{
    // Nothing has been calculated yet, so nothing stands.
    EXPECT_FALSE(calculation.CalculationStands());
    calculation.EnterSourceText(SourceField::AirExchange, "");  // read as 0
    // The named value then gets a text that is no number; the record still shows 0, the value the
    // calculation read from the field.
    store.Bind(names::kAirExchange).Write(DataValue::Text("<b>"));
    ASSERT_TRUE(calculation.Calculate().Complete());
    EXPECT_TRUE(calculation.CalculationStands());
    EXPECT_EQ(Recorded(names::kAirExchange), "0");
    EXPECT_EQ(Recorded(names::kEfficiency), "92");
    EXPECT_EQ(Recorded(names::kChamberType), "0");
    // The record also holds the derived kilowatts, 102 for kW.
    EXPECT_EQ(Recorded(names::kPowerInKilowatts), "102");
    EXPECT_EQ(Recorded(names::kGasConsumption), "11.9");
    EXPECT_EQ(Recorded(names::kSupplyAir), "135.7");  // 56 × 0 + 135.7

    // A failing calculation does not stand, and leaves the record of the last complete one.
    calculation.EnterSourceText(SourceField::RoomVolume, "1e300");
    // 1e300 is an accepted room volume but makes steps fail, as in HugeRoomVolume.
    EXPECT_FALSE(calculation.Calculate().Complete());
    EXPECT_FALSE(calculation.CalculationStands());
    // The room volume 56 of the earlier complete run is still recorded.
    EXPECT_EQ(Recorded(names::kRoomVolume), "56");
}

TEST_F(LastCalculationTest, AnyChangeOfASourceInputOutdatesIt)
{
    // Only a change of what would be read outdates the calculation. A refused keystroke, the same
    // text or unit, or a new grille count leaves it standing with the handler uncalled. Filling
    // the fields again counts as a change here.
    const struct {
        const char* name;
        std::function<void(BoilerRoomCalculation&)> change;
        bool outdates;
    } cases[] = {
        {"AnotherNumber", [](BoilerRoomCalculation& c) { c.EnterSourceText(SourceField::Efficiency, "50"); }, true},
        {"TheBeginningOfANumber", [](BoilerRoomCalculation& c) { c.EnterSourceText(SourceField::Power, "1e"); }, true},
        {"AnotherUnit", [](BoilerRoomCalculation& c) { c.SetPowerUnit(PowerUnit::Megawatt); }, true},
        {"AnotherBoilerType", [](BoilerRoomCalculation& c) { c.SetChamber(Chamber::Closed); }, true},
        {"AVolumeFromTheRoomsDimensions", [](BoilerRoomCalculation& c) { c.TakeRoomVolume(56); }, true},
        {"TheFieldsFilledAgain", [](BoilerRoomCalculation& c) { c.FillSourceFields(); }, true},
        {"ARefusedKeystroke", [](BoilerRoomCalculation& c) { c.EnterSourceText(SourceField::Efficiency, "92,"); },
         false},
        {"TheSameText", [](BoilerRoomCalculation& c) { c.EnterSourceText(SourceField::Efficiency, "92"); }, false},
        {"TheSameUnit", [](BoilerRoomCalculation& c) { c.SetPowerUnit(PowerUnit::Kilowatt); }, false},
        {"TheGrilleCount", [](BoilerRoomCalculation& c) { c.Grilles().SetCount(2); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh complete calculation, so the calculation stands before the
        // change.
        ASSERT_TRUE(calculation.Calculate().Complete());
        // The counter is reset after Calculate, so only calls caused by the change are counted.
        outdated = 0;
        c.change(calculation);
        EXPECT_EQ(calculation.CalculationStands(), !c.outdates);
        EXPECT_EQ(outdated, c.outdates ? 1 : 0);
        // Whatever changed, the record is still the calculation's own.
        EXPECT_EQ(Recorded(names::kEfficiency), "92");
        EXPECT_EQ(Recorded(names::kGasConsumption), "11.9");
        // Restores the inputs that the cases change, so the next case's Calculate is complete
        // again on the defaults.
        calculation.EnterSourceText(SourceField::Efficiency, "92");
        calculation.EnterSourceText(SourceField::Power, "102");
        calculation.SetPowerUnit(PowerUnit::Kilowatt);
        calculation.SetChamber(Chamber::Open);
    }
}

TEST(BoilerRoomCalculation, ChoosesGrilleAndDeflectorForTheNewResults)
{
    Inputs inputs;
    Calculation calculation(inputs);
    // The counts are set before the run; the grille and deflector are chosen from the results that
    // Calculate writes.
    calculation.Grilles().SetCount(3);
    calculation.Deflectors().SetCount(2);
    calculation.Run();
    EXPECT_EQ(calculation.Grilles().Size(), "300х200");  // 0.0402 m2 per grille
    EXPECT_EQ(calculation.Deflectors().Diameter(), "200");
    // Changing the count afterwards chooses again from the stored area, with no new run.
    calculation.Grilles().SetCount(1);
    EXPECT_EQ(calculation.Grilles().Size(), "700х200");  // 0.1206 m2: 0.12 is short, 0.14 covers it
}

TEST(ConvertedPower, IsEmptyWithoutUnitAndFactorTimesPowerOtherwise)
{
    // No unit gives an empty value, while an empty power with a unit gives 0.
    EXPECT_TRUE(ConvertedPower(std::nullopt, DataValue::Real(102)).IsEmpty());
    EXPECT_EQ(ConvertedPower(PowerUnit::Kilowatt, DataValue()), DataValue::Real(0));
    EXPECT_EQ(ConvertedPower(PowerUnit::Megawatt, DataValue::Real(102)), DataValue::Real(102000));
    // Compared through RealToText: 1000 kcal/h gives 1.163 kW.
    EXPECT_EQ(RealToText(AsReal(ConvertedPower(PowerUnit::KilocaloriePerHour, DataValue::Real(1000)))), "1.163");
    // A text power is read as its number: 2 Gcal/h is 2 × 1163 = 2326 kW.
    EXPECT_EQ(ConvertedPower(PowerUnit::GigacaloriePerHour, DataValue::Text("2")), DataValue::Real(2326));
}

// The list positions, as the window's lists and the page hand them on: -1 is no choice, and so
// is a position past the end.
TEST(ListPositions, GiveTheEntryAtThatPositionOrNone)
{
    // Four power units sit at positions 0 to 3 and two chambers at 0 and 1; a position on either
    // side of each range gives no entry.
    EXPECT_EQ(PowerUnitAt(-1), std::nullopt);
    EXPECT_EQ(PowerUnitAt(0), PowerUnit::Kilowatt);
    EXPECT_EQ(PowerUnitAt(3), PowerUnit::GigacaloriePerHour);
    EXPECT_EQ(PowerUnitAt(4), std::nullopt);
    EXPECT_EQ(ChamberAt(-1), std::nullopt);
    EXPECT_EQ(ChamberAt(0), Chamber::Open);
    EXPECT_EQ(ChamberAt(1), Chamber::Closed);
    EXPECT_EQ(ChamberAt(2), std::nullopt);
}

}  // namespace
}  // namespace zef
