#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/ArgumentSource.h"
#include "formula/THIMathParse.h"
#include "tests/support/Recorders.h"

namespace zef::test {

// A source that gives a fixed answer (nullopt: "nothing") and counts how often it was asked.
// When `log` is set, every read appends the source's slot number to it.
class FixedSource : public ArgumentSource {
public:
    explicit FixedSource(std::optional<DataValue> answer, int slot = 0, std::vector<int>* log = nullptr)
        : answer_(std::move(answer)), slot_(slot), log_(log)
    {
    }

    std::optional<DataValue> Value() override
    {
        ++reads;
        if (log_ != nullptr)
            log_->push_back(slot_);
        return answer_;
    }

    int reads = 0;

private:
    std::optional<DataValue> answer_;
    int slot_;
    std::vector<int>* log_;
};

// What one evaluation handed on or reported.
struct Outcome {
    std::optional<double> value;
    std::optional<THIMathParse::Error> error;
};

// An element with one connected source per argument value (each giving a Real), radians unless
// told otherwise, an error handler connected.
class FormulaRig {
public:
    explicit FormulaRig(std::vector<double> arguments = {},
                        THIMathParse::AngleUnit unit = THIMathParse::AngleUnit::Radians)
    {
        element.SetArgumentCount(static_cast<int>(arguments.size()));
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            sources.push_back(std::make_unique<FixedSource>(DataValue::Real(arguments[i])));
            element.ConnectArgument(static_cast<int>(i) + 1, sources.back().get());
        }
        element.SetAngleUnit(unit);
        element.SetResultHandler([this](const DataValue& v) { handedOn = v; });
        element.SetErrorHandler([this](const DataValue& v) { errorValue = v; });
    }

    Outcome Run(std::string formula)
    {
        handedOn.reset();
        errorValue.reset();
        element.SetFormulaText(std::move(formula));
        element.Evaluate();
        Outcome outcome;
        if (handedOn)
            outcome.value = AsReal(*handedOn);
        outcome.error = element.LastError();
        return outcome;
    }

    THIMathParse element;
    std::vector<std::unique_ptr<FixedSource>> sources;
    std::optional<DataValue> handedOn;
    std::optional<DataValue> errorValue;
};

}  // namespace zef::test
