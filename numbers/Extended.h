#pragma once

#include <cstdint>
#include <optional>

namespace zef {

// A number in the 80-bit extended format of the x86 floating-point unit: a 64-bit significand
// and an exponent of 15 bits, every operation rounded once to the nearest value, ties to even.
// The program computes a few steps "in extended precision" (the quotient of a rounding to a
// step, the powers of ten of number reading, round/trunc/frac and whole powers in formulas);
// `long double` is that format on x86 only (128 bits in WebAssembly and on 64-bit ARM, 64 bits
// with MSVC), so these steps use this type, built on exact integer arithmetic, and give the same
// digits everywhere.
//
// Differences from the hardware format, none of which reaches a double result: values below the
// smallest normal extended number (about 3.4e-4932) become 0 instead of denormals, and a NaN
// carries no payload.
class Extended {
public:
    static Extended FromDouble(double value);
    static Extended FromInteger(std::int64_t value);

    // The nearest double (ties to even), denormals and infinities included.
    double ToDouble() const;

    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);

    // The whole number nearest to the value (ties to even), or towards zero; nothing when it lies
    // outside the 64-bit integers or the value is not finite.
    std::optional<std::int64_t> RoundToInteger() const;
    std::optional<std::int64_t> TruncateToInteger() const;
    // The value minus its whole part: exact, with the value's sign (+0 for a whole number);
    // NaN for an infinity.
    Extended Fraction() const;

    bool IsZero() const { return kind_ == Kind::Zero; }

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    // A finite value is significand_ × 2^(exponent_ − 63), the significand's top bit set.
    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;

    static Extended Special(Kind kind, bool negative);
    // Rounds significand + guard bit + sticky bits to 64 bits and checks the exponent's range.
    static Extended Rounded(bool negative, std::int32_t exponent, std::uint64_t significand, bool guard, bool sticky);
};

}  // namespace zef
