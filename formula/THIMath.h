#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "numbers/DataValue.h"

namespace zef {

// The arithmetic element: multiply, divide or round to a step, on two operands that each have a
// default and an optional source. Operands are read first then second: a source that gives a
// value, else a non-zero default, else the next incoming value, else 0.
class THIMath {
public:
    enum class Operation { Multiply, Divide, RoundToStep };
    enum class ResultKind { Integer, Real };
    // A source answers nullopt when it has nothing to give.
    using OperandSource = std::function<std::optional<DataValue>()>;

    explicit THIMath(Operation operation);

    void SetFirstOperand(double defaultValue, OperandSource source = {});
    void SetSecondOperand(double defaultValue, OperandSource source = {});
    void SetResultKind(ResultKind kind);
    void SetDefaultValue(double value);  // also sets the last result to it and clears the failure

    // Computes with the given incoming values (consumed one per operand that needs one).
    // Returns the result handed on, or nullopt when the computation failed: a zero divisor or
    // step, a step quotient beyond 64 bits, or a result beyond the double range.
    std::optional<DataValue> Compute(const DataValue& incoming = {});
    std::optional<DataValue> Compute(const std::vector<DataValue>& incoming);

    // The last result in the result kind, or an empty value while the last computation failed.
    DataValue ResultValue() const;

private:
    class IncomingValues;
    std::optional<DataValue> Compute(IncomingValues values);

    struct Operand {
        double defaultValue = 0.0;
        OperandSource source;
    };

    Operation operation_;
    Operand first_;
    Operand second_;
    ResultKind resultKind_ = ResultKind::Real;
    double defaultValue_ = 0.0;
    double lastResult_ = 0.0;
    bool failed_ = false;
};

}  // namespace zef
