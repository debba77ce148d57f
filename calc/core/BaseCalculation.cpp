#include "calc/core/BaseCalculation.h"

#include <optional>

#include "formula/FormulaSetUp.h"
#include "params/ParameterNames.h"
#include "texts/UserTexts.h"

namespace zef {

namespace {

constexpr double kFirstRoundingStep = 0.0001;
constexpr double kSecondRoundingStep = 0.1;

}  // namespace

// The engineering constants live in the formula texts, as data:
//   859.8   kcal/h per kW: the heat output in kcal/h, divided by the efficiency and the lower
//           heating value, gives the gas consumption in nm3/h (step 1);
//   9.5     m3 of air burnt with each nm3 of natural gas (step 2), times the excess air;
//   3600    seconds per hour: air volumes per hour to m3/s through the grille (step 5) and the
//           deflector (step 7);
//   0.7     the louvre grille's free section as a share of its gross area (step 6);
//   0.03    m2 of glazing per m3 of room for free-standing rooms and heat generators up to
//           200 kW (step 8);
//   0.05    m2 of glazing per m3 of room for built-in, attached and roof-top rooms (step 9).
// Step 7 is the diameter, in mm, of the circle that carries the room's air exchange (volume times
// rate, per hour) at the allowed velocity: the square root of 4 × area / pi, times 1000.
std::array<FormulaStep, 9> FormulaSteps(Chamber chamber)
{
    const ChamberEntry& type = EntryOf(chamber);
    return {{
        {"%1*859.8/(%2/100*%3)", names::kGasConsumption, true},
        {"%4*9.5*%9", names::kCombustionAir, true},
        {type.supplyAirFormula, names::kSupplyAir, true},
        {type.exhaustAirFormula, names::kExhaustAir, true},
        {type.freeSectionFormula, names::kGrilleFreeSection, false},
        {"%10/0.7", names::kGrilleArea, false},
        {"(4*(%5*%7)/(3600*%8)/pi)^0.5*1000", names::kDeflectorDiameter, false},
        {"%5*0.03", names::kGlazingSmall, false},
        {"%5*0.05", names::kGlazingBuiltIn, false},
    }};
}

BaseCalculation::BaseCalculation(NamedValueStore& store, MessageService& messages, const SourceFieldArguments& fields)
    : messages_(messages),
      usedPower_(store.Bind(names::kPowerInKilowatts)),
      gasConsumption_(store.Bind(names::kGasConsumption)),
      combustionAir_(store.Bind(names::kCombustionAir)),
      freeSection_(store.Bind(names::kGrilleFreeSection)),
      supplyAir_(store.Bind(names::kSupplyAir))
{
    firstRounding_.SetSecondOperand(kFirstRoundingStep);
    secondRounding_.SetSecondOperand(kSecondRoundingStep);
    SetUpFormula(parser_, {&convertedPower_, &fields.efficiency, &fields.heatingValue, &gasConsumption_,
                           &fields.roomVolume, &combustionAir_, &fields.airExchange, &fields.airVelocity,
                           &fields.excessAir, &freeSection_, &supplyAir_});
    // Failures are reported by the calculation's own message, so the formula element's
    // "String-Debug" box must never appear: its error output is connected.
    parser_.SetErrorHandler([](const DataValue&) {});
    const auto steps = FormulaSteps(Chamber::Open);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        results_[i] = store.Bind(steps[i].resultName);
    }
}

void BaseCalculation::SetConvertedPower(const DataValue& kilowatts) { convertedPower_.Set(kilowatts); }

void BaseCalculation::SetChamber(Chamber chamber) { chamber_ = chamber; }

int CalculationOutcome::FailedStepCount() const
{
    int failed = 0;
    for (bool failing : stepFailed)
        failed += failing ? 1 : 0;
    return failed;
}

CalculationOutcome BaseCalculation::Run()
{
    CalculationOutcome outcome;
    const DataValue kilowatts = *convertedPower_.Value();
    if (kilowatts.IsEmpty()) {
        messages_.ShowMessage(Text(UserText::InputErrorCaption), Text(UserText::NoPowerUnitText));
        outcome.noPowerUnit = true;
        return outcome;
    }
    usedPower_.Write(kilowatts);
    const auto steps = FormulaSteps(chamber_);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!RunStep(steps[i], results_[i])) {
            messages_.ShowMessage(Text(UserText::InputErrorCaption), Text(UserText::InputErrorText));
            outcome.stepFailed[i] = true;
        }
    }
    return outcome;
}

bool BaseCalculation::RunStep(const FormulaStep& step, const NamedValueStore::Binding& resultValue)
{
    parser_.SetFormulaText(step.formula);
    parser_.Evaluate();
    if (parser_.LastError()) {
        return false;
    }
    const std::optional<DataValue> rounded = RoundResult(parser_.LastResult(), step.roundToTenth);
    if (!rounded) {
        return false;
    }
    resultValue.Write(*rounded);
    return true;
}

std::optional<DataValue> BaseCalculation::RoundResult(double value, bool roundToTenth)
{
    std::optional<DataValue> rounded = firstRounding_.Compute(DataValue::Real(value));
    if (rounded && roundToTenth) {
        rounded = secondRounding_.Compute(*rounded);
    }
    return rounded;
}

}  // namespace zef
