#pragma once

#include <cstdint>
#include <optional>

namespace zef {

// The arithmetic of formulas. Every operand that reaches these functions is finite, so a result
// that is not finite (infinite or NaN) tells of a fault: an invalid operation, a division by zero
// or an overflow. Underflow is no fault: it gives 0 or a denormal.

// x^y: whole exponents of 32 bits by binary powering in extended precision (x^0 is 1 for every
// x); otherwise e^(y*ln x), where 0 to a positive power is 0.
double RaisePower(double x, double y);

// "div" and "mod": both operands rounded to 64-bit integers (ties to even), the quotient
// truncated towards zero, the remainder with the sign of the left operand. A zero divisor or an
// operand beyond 64 bits is a fault.
double IntegerDivide(double a, double b);
double IntegerRemainder(double a, double b);

// Round to the nearest integer (ties to even); nullopt beyond 64 bits.
std::optional<std::int64_t> RoundToInt64(double value);

}  // namespace zef
