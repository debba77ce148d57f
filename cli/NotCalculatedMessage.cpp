/*
 * Builds the line for a calculation that did not complete: a refused source value gives only its
 * range's refusal text; otherwise the prefix is followed by the result names of the failed steps.
 */
#include "cli/NotCalculatedMessage.h"

#include "calc/core/SourceRanges.h"
#include "cli/CliTexts.h"

namespace zef::cli {

std::string NotCalculatedMessage(const BoilerRoomCalculation& room, const CalculationOutcome& outcome)
{
    if (outcome.refusedValue)
        return std::string(Text(RangeOf(*outcome.refusedValue).refusal));
    std::string message(Text(CliText::NotCalculated));
    const std::size_t namesAt = message.size();
    const auto steps = FormulaSteps(room.FormulaChamber());
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (!outcome.stepFailed[step])
            continue;
        // namesAt marks where the prefix ends, so "; " goes only between names and never before
        // the first.
        if (message.size() > namesAt)
            message += "; ";
        message += steps[step].resultName;
    }
    return message;
}

}  // namespace zef::cli
