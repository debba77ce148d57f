#pragma once

#include <cstdint>
#include <string_view>

namespace zef {

// The constants and functions that a formula may name.
enum class FormulaFunction : std::uint8_t {
    Pi,
    E,
    Cos,
    Sin,
    Tg,
    Ctg,
    Arccos,
    Arcsin,
    Arctg,
    Arcctg,
    Atan,
    Ch,
    Sh,
    Th,
    Cth,
    Arcch,
    Arcsh,
    Arcth,
    Arccth,
    Log,
    Lg,
    Ln,
    Exp,
    Sqr,
    Sqrt,
    Abs,
    Sign,
    Round,
    Trunc,
    Frac,
    Min,
    Max,
};

struct FormulaFunctionEntry {
    std::string_view name;  // lower case
    FormulaFunction function;
    int minArguments;  // 0 and 0: a constant, written without brackets
    int maxArguments;  // kUnlimitedArguments: any number from minArguments on
};

inline constexpr int kUnlimitedArguments = 1 << 30;

// The entry of the name as written (Latin capitals count as small letters), or null when the
// name is neither a constant nor a function.
const FormulaFunctionEntry* FindFormulaFunction(std::string_view name);

// Collects the arguments of one call. "min" and "max" fold theirs as they come, so a call needs
// no room for more than two.
class FormulaArguments {
public:
    explicit FormulaArguments(FormulaFunction function) : function_(function) {}
    void Add(double value);
    int Count() const { return count_; }
    double operator[](int index) const { return values_[index]; }

private:
    FormulaFunction function_;
    int count_ = 0;
    double values_[2] = {0.0, 0.0};
};

// The value of a constant or of a function applied to its arguments, whose count the caller has
// checked against the table. `angleFactor` is 1 for radians or pi/180 for degrees. A result that
// is not finite tells of an arithmetic fault.
double ApplyFormulaFunction(FormulaFunction function, const FormulaArguments& arguments, double angleFactor);

}  // namespace zef
