#include <cmath>
#include <deque>
#include <iterator>
#include <utility>

#include "formula/NumberText.h"
#include "formula/THIMath.h"

namespace zef {

namespace {

// The incoming values still to be handed to operands, front first.
class IncomingValues {
public:
    explicit IncomingValues(std::vector<DataValue> values)
        : values_(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()))
    {
    }

    // The current incoming value, consumed, or nullopt while it is empty.
    std::optional<double> Take()
    {
        if (values_.empty() || values_.front().IsEmpty()) {
            return std::nullopt;
        }
        const double value = AsReal(values_.front());
        values_.pop_front();
        return value;
    }

private:
    std::deque<DataValue> values_;
};

}  // namespace

THIMath::THIMath(Operation operation) : operation_(operation) {}

void THIMath::SetFirstOperand(double defaultValue, OperandSource source)
{
    first_ = Operand{defaultValue, std::move(source)};
}

void THIMath::SetSecondOperand(double defaultValue, OperandSource source)
{
    second_ = Operand{defaultValue, std::move(source)};
}

void THIMath::SetResultKind(ResultKind kind) { resultKind_ = kind; }

void THIMath::SetDefaultValue(double value)
{
    defaultValue_ = value;
    lastResult_ = value;
    failed_ = false;
}

std::optional<DataValue> THIMath::Compute(const DataValue& incoming)
{
    return Compute(std::vector<DataValue>{incoming});
}

std::optional<DataValue> THIMath::Compute(std::vector<DataValue> incoming)
{
    IncomingValues values(std::move(incoming));
    const auto read = [&values](const Operand& operand) -> double {
        if (operand.source) {
            if (const std::optional<DataValue> given = operand.source()) {
                return AsReal(*given);
            }
        }
        if (operand.defaultValue != 0.0) {
            return operand.defaultValue;
        }
        return values.Take().value_or(0.0);
    };
    const double a = read(first_);
    const double b = read(second_);

    std::optional<double> result;
    switch (operation_) {
    case Operation::Multiply:
        result = a * b;
        break;
    case Operation::Divide:
        if (b != 0.0) {
            result = a / b;
        }
        break;
    case Operation::RoundToStep:
        if (double rounded = 0.0; RoundToStep(a, b, rounded)) {
            result = rounded;
        }
        break;
    }
    // A result beyond the double range (or from an infinite operand) is no number to hand on:
    // it fails like a zero divisor does.
    if (!result || !std::isfinite(*result)) {
        lastResult_ = defaultValue_;
        failed_ = true;
        return std::nullopt;
    }
    lastResult_ = *result;
    failed_ = false;
    return ResultValue();
}

DataValue THIMath::ResultValue() const
{
    if (failed_) {
        return DataValue();
    }
    if (resultKind_ == ResultKind::Integer) {
        return DataValue::Integer(AsInteger(DataValue::Real(lastResult_)));
    }
    return DataValue::Real(lastResult_);
}

}  // namespace zef
