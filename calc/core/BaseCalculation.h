#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/core/BoilerTypes.h"
#include "calc/core/SourceFields.h"
#include "calc/core/ValueArguments.h"
#include "formula/ArgumentSource.h"
#include "formula/THIMath.h"
#include "formula/THIMathParse.h"
#include "numbers/DataValue.h"
#include "params/NamedValueStore.h"
#include "platform/MessageService.h"

namespace zef {

// One step of the base calculation: its formula text, the named value its result is written to,
// and whether the result, after rounding to 0.0001, is rounded again to 0.1.
struct FormulaStep {
    const char* formula;
    const char* resultName;
    bool roundToTenth;
};

// The nine steps in the order they run, with the texts of steps 3 to 5 for `chamber`.
std::array<FormulaStep, 9> FormulaSteps(Chamber chamber);

// What a calculation came to: whether it ran at all (not without a power unit, nor with a source
// value the room cannot have), and which of the nine steps failed (their names keep their
// previous values; the other steps were written).
struct CalculationOutcome {
    bool noPowerUnit = false;
    std::optional<SourceField> refusedValue;
    std::array<bool, 9> stepFailed{};

    int FailedStepCount() const;
    bool Ran() const { return !noPowerUnit && !refusedValue; }
    bool Complete() const { return Ran() && FailedStepCount() == 0; }
};

// The arguments the source data fields supply: each is read at the moment of evaluation.
struct SourceFieldArguments {
    ArgumentSource& efficiency;    // %2, %
    ArgumentSource& heatingValue;  // %3, kcal/nm3
    ArgumentSource& roomVolume;    // %5, m3
    ArgumentSource& airExchange;   // %7, 1/h
    ArgumentSource& airVelocity;   // %8, m/s
    ArgumentSource& excessAir;     // %9
};

// The base calculation: nine formulas evaluated one after the other with eleven arguments read
// at evaluation time (the fields, the converted power, and four results of earlier steps read
// back from their named values), each result rounded and written as a real under its name.
// A step that fails shows the input error message and leaves its name as it was; the next step
// runs as usual. Without a power unit nothing runs: a gas consumption of 0 for a room that has a
// heat output would be a wrong result, so the calculation asks for the unit and writes nothing.
class BaseCalculation {
public:
    BaseCalculation(NamedValueStore& store, MessageService& messages, const SourceFieldArguments& fields);
    BaseCalculation(const BaseCalculation&) = delete;
    BaseCalculation& operator=(const BaseCalculation&) = delete;

    // The heat output in kilowatts (%1); empty until a power unit is chosen.
    void SetConvertedPower(const DataValue& kilowatts);
    // Selects the texts of steps 3 to 5.
    void SetChamber(Chamber chamber);

    // Runs the nine steps. Before them, the heat output in kilowatts that they use is written to
    // "мощность котельной в кВт"; without a power unit nothing runs and nothing is written.
    CalculationOutcome Run();

private:
    bool RunStep(const FormulaStep& step, const NamedValueStore::Binding& result);
    // Rounds a step's result to 0.0001, then for the air and gas volumes to 0.1. Nothing when the
    // result is too large for a 64-bit quotient (above about 9.2e14).
    std::optional<DataValue> RoundResult(double value, bool roundToTenth);

    MessageService& messages_;
    std::array<NamedValueStore::Binding, 9> results_;
    NamedValueStore::Binding usedPower_;
    HeldArgument convertedPower_;
    NamedValueArgument gasConsumption_;
    NamedValueArgument combustionAir_;
    NamedValueArgument freeSection_;
    NamedValueArgument supplyAir_;
    THIMathParse parser_;
    THIMath firstRounding_{THIMath::Operation::RoundToStep};
    THIMath secondRounding_{THIMath::Operation::RoundToStep};
    Chamber chamber_ = Chamber::Open;
};

}  // namespace zef
