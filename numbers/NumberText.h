#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/DataValue.h"

namespace zef {

// How text becomes a number and a number becomes text, the same for the whole program and
// independent of any regional setting: the point is the decimal separator, no exponent is ever
// written. Texts are UTF-8; only ASCII characters take part in a number.

// Digit-by-digit accumulation in doubles; characters that play no part in a number are skipped.
// Never fails: an exponent beyond the double range gives an infinity (or 0 for a negative one),
// never NaN.
double TextToReal(std::string_view text);

// The syntax a number field accepts; `text` must already be lower case.
bool IsNumberText(std::string_view text);

// Fifteen correctly rounded significant digits, no exponent, trailing zeros removed; -0 is "0".
// An infinity or NaN, which no calculation hands on, gives "inf", "-inf" or "nan": no number text.
std::string RealToText(double value);

std::string IntegerToText(std::int32_t value);

// Optional sign, then digits up to the first non-digit; wraps at 32 bits. Never fails.
std::int32_t TextToInteger(std::string_view text);

// The value of a number field whose text is `text`: when the text turned to lower case is a
// number text, Real(TextToReal) of it with its blanks left out (so '1e 5' is 100000), an empty
// value otherwise. A number text whose number lies beyond the double range ('1e309') counts as
// no number text: its value is empty too.
DataValue NumberFieldValue(std::string_view text);

// The text a number field takes for a typed or pasted `text`, as a Russian keyboard and a
// spreadsheet write numbers: a decimal comma becomes the point ("1,2" is "1.2"), and thousands
// separators (a space, no-break space or narrow no-break space) go where they stand between
// groups of three digits after a first group of one to three, before the decimal mark ("1 500,5"
// is "1500.5", "12 345 678" is "12345678"). Every other text comes back as it was: a second
// decimal mark and separators between other groups ("12 34 5", "1 2") stay and are refused by the
// number field rules, as the beginning of a number where one or two more digits would complete
// the groups ("1 5").
std::string NumberFieldInput(std::string_view text);

// What a number field does after its text changed to `text`.
enum class NumberEdit {
    Accept,      // a number text: remember it as the last accepted text (and publish it)
    Unfinished,  // the beginning of a number ("", "-", "1e", "1 5"): keep it, publish nothing
    Revert,      // anything else, a number beyond the double range included: put the last
                 // accepted text and caret back
};
NumberEdit JudgeNumberEdit(std::string_view text);
// The same judgement, with the text's value (NumberFieldValue) when it is accepted and an empty
// value otherwise: the text is read once.
NumberEdit JudgeNumberEdit(std::string_view text, DataValue& value);

// Round `value` to the nearest multiple of `step` (ties to even): the integer nearest to the
// exact quotient (formed in extended precision, checked exactly near a middle), times the step
// with one rounding to a double. False when the step is 0 or the quotient does not fit 64 bits;
// `result` is then untouched.
bool RoundToStep(double value, double step, double& result);

}  // namespace zef
