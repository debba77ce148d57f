#include "formula/FormulaFunctions.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "formula/FormulaArithmetic.h"
#include "formula/FormulaScanner.h"
#include "numbers/Extended.h"

// The logarithm to a base, tanh, cth and the inverse trigonometric and hyperbolic functions take
// intermediate values in long double, so that a square, a doubled argument or a quotient on the
// way does not overflow a double; each result is rounded to a double on return, on purpose.
//
// long double is the x87 80-bit format on x86, 128 bits in WebAssembly and on 64-bit ARM, and a
// double with MSVC, so these functions may differ in a result's last bit from one platform to the
// next (as the platforms' own log, exp and atan2 may). Nothing the program shows depends on them:
// its formulas (the nine steps of the base calculation, the deflector's and the room volume's)
// use only + - * / ^ and pi. The shared table of rooms (tests/support/front-end-rooms.txt) shows
// that those give the same digits: the web page computes it in WebAssembly and zef-calc on x86,
// and their texts agree to the last digit.
// NOLINTBEGIN(bugprone-narrowing-conversions)
namespace zef {

namespace {

using F = FormulaFunction;
constexpr int kAny = kUnlimitedArguments;

constexpr std::array kFunctions{
    FormulaFunctionEntry{"pi", F::Pi, 0, 0},         FormulaFunctionEntry{"e", F::E, 0, 0},
    FormulaFunctionEntry{"cos", F::Cos, 1, 1},       FormulaFunctionEntry{"sin", F::Sin, 1, 1},
    FormulaFunctionEntry{"tg", F::Tg, 1, 1},         FormulaFunctionEntry{"ctg", F::Ctg, 1, 1},
    FormulaFunctionEntry{"arccos", F::Arccos, 1, 1}, FormulaFunctionEntry{"arcsin", F::Arcsin, 1, 1},
    FormulaFunctionEntry{"arctg", F::Arctg, 1, 1},   FormulaFunctionEntry{"arcctg", F::Arcctg, 1, 1},
    FormulaFunctionEntry{"atan", F::Atan, 2, 2},     FormulaFunctionEntry{"ch", F::Ch, 1, 1},
    FormulaFunctionEntry{"sh", F::Sh, 1, 1},         FormulaFunctionEntry{"th", F::Th, 1, 1},
    FormulaFunctionEntry{"cth", F::Cth, 1, 1},       FormulaFunctionEntry{"arcch", F::Arcch, 1, 1},
    FormulaFunctionEntry{"arcsh", F::Arcsh, 1, 1},   FormulaFunctionEntry{"arcth", F::Arcth, 1, 1},
    FormulaFunctionEntry{"arccth", F::Arccth, 1, 1}, FormulaFunctionEntry{"log", F::Log, 2, 2},
    FormulaFunctionEntry{"lg", F::Lg, 1, 1},         FormulaFunctionEntry{"ln", F::Ln, 1, 1},
    FormulaFunctionEntry{"exp", F::Exp, 1, 1},       FormulaFunctionEntry{"sqr", F::Sqr, 1, 1},
    FormulaFunctionEntry{"sqrt", F::Sqrt, 1, 1},     FormulaFunctionEntry{"abs", F::Abs, 1, 1},
    FormulaFunctionEntry{"sign", F::Sign, 1, 1},     FormulaFunctionEntry{"round", F::Round, 1, 2},
    FormulaFunctionEntry{"trunc", F::Trunc, 1, 2},   FormulaFunctionEntry{"frac", F::Frac, 1, 2},
    FormulaFunctionEntry{"min", F::Min, 1, kAny},    FormulaFunctionEntry{"max", F::Max, 1, kAny},
};

constexpr double kFault = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwoTo63 = 9223372036854775808.0;

// Cosine and sine give 0 once the scaled argument reaches 2^63, where no reduction is made.
bool BeyondReduction(double angle) { return std::fabs(angle) >= kTwoTo63; }

// s * R(x / s) for round, s * T(x / s) for trunc: the quotient and the product in extended
// precision, the whole number of 64 bits.
enum class Whole { Round, Truncate };

double ToStep(double x, double step, Whole whole)
{
    const Extended quotient = Extended::FromDouble(x) / Extended::FromDouble(step);
    const auto count = whole == Whole::Round ? quotient.RoundToInteger() : quotient.TruncateToInteger();
    if (!count)
        return kFault;
    return (Extended::FromDouble(step) * Extended::FromInteger(*count)).ToDouble();
}

// s * (q - T(q)) with q = x / s: the fraction keeps the sign of q.
double FractionOfStep(double x, double step)
{
    const Extended quotient = Extended::FromDouble(x) / Extended::FromDouble(step);
    return (Extended::FromDouble(step) * quotient.Fraction()).ToDouble();
}

// log2(x) / log2(b). The base's logarithm is an intermediate value: an infinite one (a base of
// 0) is a fault even though the quotient would be a finite 0.
double Logarithm(double base, double x)
{
    const long double baseLogarithm = std::log2(static_cast<long double>(base));
    if (!std::isfinite(baseLogarithm))
        return kFault;
    return std::log2(static_cast<long double>(x)) / baseLogarithm;
}

double Cosh(double x)
{
    const double c = std::exp(x);  // a double: ch fails once it overflows
    return (c + 1.0 / c) / 2.0;
}

double Sinh(double x)
{
    const double c = std::exp(x);
    return (c - 1.0 / c) / 2.0;
}

double Tanh(double x)
{
    const double c = std::exp(2.0L * x);  // 2x in extended: only e^(2x) may overflow
    return (c - 1.0) / (c + 1.0);
}

double Coth(double x)
{
    const double c = std::exp(2.0L * x);
    return (c + 1.0) / (c - 1.0);
}

}  // namespace

const FormulaFunctionEntry* FindFormulaFunction(std::string_view name)
{
    for (const FormulaFunctionEntry& entry : kFunctions) {
        if (NameEquals(name, entry.name))
            return &entry;
    }
    return nullptr;
}

void FormulaArguments::Add(double value)
{
    if (count_ > 0 && function_ == F::Min) {
        if (value < values_[0])
            values_[0] = value;  // on equal values the earlier stays
    } else if (count_ > 0 && function_ == F::Max) {
        if (value > values_[0])
            values_[0] = value;
    } else if (count_ < 2) {
        values_[count_] = value;
    }
    ++count_;
}

double ApplyFormulaFunction(FormulaFunction function, const FormulaArguments& arguments, double f)
{
    const double x = arguments[0];
    const long double wide = x;  // intermediate steps that might overflow a double
    const double step = arguments.Count() > 1 ? arguments[1] : 1.0;
    switch (function) {
    case F::Pi:
        return std::numbers::pi;
    case F::E:
        return std::numbers::e;
    case F::Cos:
        return BeyondReduction(x * f) ? 0.0 : std::cos(x * f);
    case F::Sin:
        return BeyondReduction(x * f) ? 0.0 : std::sin(x * f);
    case F::Tg:
        return std::tan(x * f);
    case F::Ctg:
        return 1.0 / std::tan(x * f);
    case F::Arccos:
        return std::atan2(std::sqrt(1.0L - wide * wide), wide) / f;
    case F::Arcsin:
        return std::atan2(wide, std::sqrt(1.0L - wide * wide)) / f;
    case F::Arctg:
        return std::atan2(x, 1.0) / f;
    case F::Arcctg:
        return std::atan2(1.0, x) / f;
    case F::Atan:
        return std::atan2(x, arguments[1]) / f;
    case F::Ch:
        return Cosh(x);
    case F::Sh:
        return Sinh(x);
    case F::Th:
        return Tanh(x);
    case F::Cth:
        return Coth(x);
    case F::Arcch:
        return std::log(wide + std::sqrt(wide * wide - 1.0L));
    case F::Arcsh:
        return std::log(wide + std::sqrt(wide * wide + 1.0L));
    case F::Arcth:
        return std::log((1.0L + wide) / (1.0L - wide)) / 2.0L;
    case F::Arccth:
        return std::log((wide + 1.0L) / (wide - 1.0L)) / 2.0L;
    case F::Log:
        return Logarithm(x, arguments[1]);
    case F::Lg:
        return std::log10(x);
    case F::Ln:
        return std::log(x);
    case F::Exp:
        return std::exp(x);
    case F::Sqr:
        return x * x;
    case F::Sqrt:
        return std::sqrt(x);
    case F::Abs:
        return x < 0 ? -x : x;
    case F::Sign:
        return x < 0 ? -1.0 : (x > 0 ? 1.0 : x);
    case F::Round:
        return ToStep(x, step, Whole::Round);
    case F::Trunc:
        return ToStep(x, step, Whole::Truncate);
    case F::Frac:
        return FractionOfStep(x, step);
    case F::Min:
    case F::Max:
        return x;  // folded while the arguments came
    }
    return kFault;
}

}  // namespace zef
// NOLINTEND(bugprone-narrowing-conversions)
