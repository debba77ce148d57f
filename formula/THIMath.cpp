#include <cmath>
#include <cstddef>
#include <utility>

#include "formula/THIMath.h"
#include "numbers/NumberText.h"

namespace zef {

// The incoming values still to be handed to operands, front first. It reads the caller's values
// in place: a computation with one incoming value, as every rounding step is, allocates nothing.
class THIMath::IncomingValues {
public:
    IncomingValues(const DataValue* values, std::size_t count) : next_(values), end_(values + count) {}

    // The current incoming value, consumed, or nullopt while it is empty.
    std::optional<double> Take()
    {
        if (next_ == end_ || next_->IsEmpty()) {
            return std::nullopt;
        }
        return AsReal(*next_++);
    }

private:
    const DataValue* next_;
    const DataValue* end_;
};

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

std::optional<DataValue> THIMath::Compute(const DataValue& incoming) { return Compute(IncomingValues(&incoming, 1)); }

std::optional<DataValue> THIMath::Compute(const std::vector<DataValue>& incoming)
{
    return Compute(IncomingValues(incoming.data(), incoming.size()));
}

std::optional<DataValue> THIMath::Compute(IncomingValues values)
{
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
