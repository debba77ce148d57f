#pragma once

#include <version>

namespace zef {

// A positive finite double as significant decimal digits: magnitude ≈ d.ddd… × 10^exponent,
// the digits correctly rounded (ties to even) from the double's exact value.
struct DecimalDigits {
    static constexpr int kMaxDigits = 17;  // all that a double needs to be told apart
    char digits[kMaxDigits] = {};          // the first `count` are set
    int count = 0;
    int exponent = 0;
};

// `significantDigits` is 1 to kMaxDigits. Two exact ways to the same digits. The C++ library's std::to_chars is the one
// used where the library has it for doubles (it ignores every regional setting); the C library's printf is the other,
// for libraries without it (the WebAssembly build's). Both must agree digit for digit.
DecimalDigits DecimalDigitsByPrintf(double magnitude, int significantDigits);
#if defined(__cpp_lib_to_chars)
DecimalDigits DecimalDigitsByToChars(double magnitude, int significantDigits);
#endif

inline DecimalDigits ToDecimalDigits(double magnitude, int significantDigits)
{
#if defined(__cpp_lib_to_chars)
    return DecimalDigitsByToChars(magnitude, significantDigits);
#else
    return DecimalDigitsByPrintf(magnitude, significantDigits);
#endif
}

}  // namespace zef
