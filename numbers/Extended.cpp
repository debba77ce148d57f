#include "numbers/Extended.h"

#include <cmath>
#include <limits>

namespace zef {

namespace {

// The exponent range of the 80-bit format's normal numbers.
constexpr std::int32_t kMaxExponent = 16383;
constexpr std::int32_t kMinExponent = -16382;
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// Counts zero bits from the top down. It gives 64 for 0, and 63 for 1; the callers here pass only
// nonzero values.
int LeadingZeros(std::uint64_t bits)
{
    int count = 0;
    for (std::uint64_t probe = kTopBit; probe != 0 && (bits & probe) == 0; probe >>= 1) {
        ++count;
    }
    return count;
}

// The 128-bit product of two 64-bit numbers, from 32-bit halves (no compiler extension).
struct Wide {
    std::uint64_t high;
    std::uint64_t low;
};

// Schoolbook multiplication of 32-bit halves, where each partial product fits in 64 bits. `middle`
// adds three numbers below 2^32, so it cannot overflow, and its upper half is the carry into
// `high`.
Wide Multiply(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t aLow = a & 0xFFFF'FFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFF'FFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFF'FFFFu) + (highLow & 0xFFFF'FFFFu);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFF'FFFFu)};
}

}  // namespace

Extended Extended::Special(Kind kind, bool negative)
{
    Extended value;
    value.kind_ = kind;
    value.negative_ = negative;
    return value;
}

Extended Extended::Rounded(bool negative, std::int32_t exponent, std::uint64_t significand, bool guard, bool sticky)
{
    // Round up when the dropped part is above one half (guard and sticky), or exactly one half
    // with an odd significand. For example, odd significand, guard 1, sticky 0 increments to the
    // even neighbour.
    if (guard && (sticky || (significand & 1u) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of the top: 2^64 is 2^63 one exponent up
            significand = kTopBit;
            ++exponent;
        }
    }
    // Checked after rounding, because the carry above can raise the exponent past the limit.
    if (exponent > kMaxExponent) {
        return Special(Kind::Infinite, negative);
    }
    if (exponent < kMinExponent) {
        return Special(Kind::Zero, negative);
    }
    Extended value;
    value.kind_ = Kind::Finite;
    value.negative_ = negative;
    value.exponent_ = exponent;
    value.significand_ = significand;
    return value;
}

Extended Extended::FromDouble(double value)
{
    if (std::isnan(value)) {
        return Special(Kind::NaN, false);
    }
    const bool negative = std::signbit(value);
    if (std::isinf(value)) {
        return Special(Kind::Infinite, negative);
    }
    if (value == 0.0) {
        return Special(Kind::Zero, negative);
    }
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);  // in [0.5, 1)
    // fraction × 2^64 is a whole number below 2^64: a double holds at most 53 significant bits.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    // frexp gives |value| = fraction × 2^e. Since significand = fraction × 2^64, the exponent is e
    // − 1. For 1.0, frexp returns 0.5 and 1, giving significand 2^63 and exponent 0.
    return Rounded(negative, binaryExponent - 1, significand, false, false);
}

Extended Extended::FromInteger(std::int64_t value)
{
    if (value == 0) {
        return Special(Kind::Zero, false);
    }
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the minimum int64 valid: it becomes 2^63.
    const std::uint64_t magnitude =
        negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = LeadingZeros(magnitude);
    // The shift sets the top bit, and the exponent counts the shift. For 5, there are 61 leading
    // zeros, so the value is 5 × 2^61 × 2^(2−63).
    return Rounded(negative, 63 - shift, magnitude << shift, false, false);
}

double Extended::ToDouble() const
{
    const double sign = negative_ ? -1.0 : 1.0;
    switch (kind_) {
    case Kind::Zero:
        return sign * 0.0;
    case Kind::Infinite:
        return sign * std::numeric_limits<double>::infinity();
    case Kind::NaN:
        return std::numeric_limits<double>::quiet_NaN();
    case Kind::Finite:
        break;
    }
    // Keep 53 significant bits, fewer where the result is a denormal double (its last bit is
    // worth 2^-1074), and round the rest away once.
    constexpr std::int32_t kSmallestNormalExponent = -1022;
    // A double keeps 53 of the 64 bits, so 11 go.
    int shift = 64 - std::numeric_limits<double>::digits;
    if (exponent_ < kSmallestNormalExponent) {
        // Each exponent step below −1022 loses one more bit. At exponent −1030 the shift is 19.
        shift += kSmallestNormalExponent - exponent_;
    }
    std::uint64_t kept = 0;
    bool guard = false;
    bool sticky = false;
    // The shift is at least 11 here, so shift − 1 never goes negative. A shift above 64 leaves
    // kept, guard and sticky false, and the result is zero.
    if (shift < 64) {
        kept = significand_ >> shift;
        guard = ((significand_ >> (shift - 1)) & 1u) != 0;
        sticky = (significand_ & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
    } else if (shift == 64) {
        guard = true;  // the top bit is set
        sticky = (significand_ & (kTopBit - 1)) != 0;
    }
    // Ties go to even. A carry up to 2^53 is still exact for ldexp.
    if (guard && (sticky || (kept & 1u) != 0)) {
        ++kept;
    }
    // kept × 2^(exponent − 63 + shift) is the rounded value: exact as a double, or beyond the
    // range, where ldexp gives the infinity.
    return sign * std::ldexp(static_cast<double>(kept), exponent_ - 63 + shift);
}

Extended operator*(const Extended& a, const Extended& b)
{
    using Kind = Extended::Kind;
    // The sign is worked out before the special kinds, but a NaN result always takes the positive
    // sign.
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) {
        return Extended::Special(Kind::NaN, false);
    }
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        const bool zeroTimesInfinity = a.kind_ == Kind::Zero || b.kind_ == Kind::Zero;
        return Extended::Special(zeroTimesInfinity ? Kind::NaN : Kind::Infinite, negative);
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
        return Extended::Special(Kind::Zero, negative);
    }
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    const Wide product = Multiply(a.significand_, b.significand_);
    const std::int32_t exponent = a.exponent_ + b.exponent_;
    // A product in [2^127, 2^128) has its significand in `high`, one exponent up. The top bit of
    // `low` is the guard, and the remaining bits are sticky.
    if ((product.high & kTopBit) != 0) {
        return Extended::Rounded(negative, exponent + 1, product.high, (product.low & kTopBit) != 0,
                                 (product.low & (kTopBit - 1)) != 0);
    }
    // A product in [2^126, 2^127) moves left one bit to set the top. Bit 62 of `low` then becomes
    // the guard.
    return Extended::Rounded(negative, exponent, (product.high << 1) | (product.low >> 63),
                             (product.low & (kTopBit >> 1)) != 0, (product.low & ((kTopBit >> 1) - 1)) != 0);
}

Extended operator/(const Extended& a, const Extended& b)
{
    using Kind = Extended::Kind;
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN || (a.kind_ == Kind::Infinite && b.kind_ == Kind::Infinite) ||
        (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero)) {
        return Extended::Special(Kind::NaN, false);
    }
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Zero) {
        return Extended::Special(Kind::Infinite, negative);
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Infinite) {
        return Extended::Special(Kind::Zero, negative);
    }
    // Long division of the significands, one quotient bit at a time; the remainder stays below
    // the divisor, and `carry` is the bit a left shift pushes out of it.
    std::int32_t exponent = a.exponent_ - b.exponent_;
    const std::uint64_t divisor = b.significand_;
    std::uint64_t remainder = a.significand_;
    bool carry = false;
    if (remainder < divisor) {  // the quotient lies in [1/2, 1): start one place lower
        --exponent;
        carry = (remainder & kTopBit) != 0;
        remainder <<= 1;
    }
    std::uint64_t quotient = 0;
    for (int bit = 0; bit < 64; ++bit) {
        quotient <<= 1;
        // With carry set, the true remainder is 2^64 + remainder, which exceeds the divisor. The
        // wrapping subtraction then yields the correct remainder below the divisor.
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1u;
        }
        carry = (remainder & kTopBit) != 0;
        remainder <<= 1;
    }
    // The 65th quotient bit is the guard. Whatever is left over after it is the sticky
    // information.
    const bool guard = carry || remainder >= divisor;
    if (guard) {
        remainder -= divisor;
    }
    return Extended::Rounded(negative, exponent, quotient, guard, remainder != 0);
}

std::optional<std::int64_t> Extended::RoundToInteger() const
{
    if (kind_ == Kind::Zero) {
        return 0;
    }
    if (kind_ != Kind::Finite) {
        return std::nullopt;
    }
    std::uint64_t whole = 0;
    // Only exponent 63 with significand 2^63 can still fit, as the negative minimum. The all-ones
    // value is refused below.
    if (exponent_ >= 63) {
        whole = exponent_ == 63 ? significand_ : ~std::uint64_t{0};  // 2^63 and up
    } else if (exponent_ >= -1) {
        const int fractionBits = 63 - exponent_;
        whole = fractionBits == 64 ? 0 : significand_ >> fractionBits;
        const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
        // With 64 fraction bits, `half << 1` would be 0, so the mask is skipped. For 2.5, whole is
        // 2 and fraction equals half, so the tie keeps the even 2.
        const std::uint64_t fraction = fractionBits == 64 ? significand_ : significand_ & ((half << 1) - 1);
        if (fraction > half || (fraction == half && (whole & 1u) != 0)) {
            ++whole;
        }
    }
    // 2^63 fits only as the negative minimum.
    if (whole > kTopBit || (whole == kTopBit && !negative_)) {
        return std::nullopt;
    }
    return negative_ ? static_cast<std::int64_t>(0u - whole) : static_cast<std::int64_t>(whole);
}

std::optional<std::int64_t> Extended::TruncateToInteger() const
{
    if (kind_ == Kind::Zero) {
        return 0;
    }
    if (kind_ != Kind::Finite) {
        return std::nullopt;
    }
    if (exponent_ >= 63) {
        // −2^63 is the only value at exponent 63 or above that fits.
        if (exponent_ == 63 && significand_ == kTopBit && negative_) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return std::nullopt;
    }
    // A negative exponent means a magnitude below 1, whose whole part is 0.
    const std::uint64_t whole = exponent_ < 0 ? 0 : significand_ >> (63 - exponent_);
    return negative_ ? static_cast<std::int64_t>(0u - whole) : static_cast<std::int64_t>(whole);
}

Extended Extended::Fraction() const
{
    if (kind_ == Kind::Infinite || kind_ == Kind::NaN) {
        return Special(Kind::NaN, false);
    }
    if (kind_ == Kind::Zero || exponent_ >= 63) {
        return Special(Kind::Zero, false);  // a whole number: x − x is +0
    }
    // A magnitude below 1 is its own fraction.
    if (exponent_ < 0) {
        return *this;
    }
    // Keeps the 63 − exponent bits below the binary point.
    const std::uint64_t fraction = significand_ & ((std::uint64_t{1} << (63 - exponent_)) - 1);
    if (fraction == 0) {
        return Special(Kind::Zero, false);
    }
    const int shift = LeadingZeros(fraction);
    // Renormalising is exact, so Rounded has nothing to round, and the exponent stays at −63 or
    // above. For 2.5, the fraction bits are 2^61; shifting by 2 gives exponent −1, which is 0.5.
    return Rounded(negative_, exponent_ - shift, fraction << shift, false, false);
}

}  // namespace zef
