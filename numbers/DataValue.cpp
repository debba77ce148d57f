#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "numbers/DataValue.h"
#include "numbers/NumberText.h"

namespace zef {

DataValue DataValue::Text(std::string value)
{
    DataValue result;
    result.kind_ = Kind::Text;
    result.text_ = std::move(value);
    return result;
}

DataValue DataValue::FailureMarker(int errorKind)
{
    DataValue result;
    result.integer_ = errorKind;
    result.text_ = kFailureMarkerText;
    return result;
}

namespace {

// The nearest integer (ties to the even one) kept to its low 32 bits, as two's complement. Every
// finite double has well-defined low bits (from 2^53 on, a double is a multiple of 2^(e-52) and
// fmod is exact), so huge values wrap like integers do; an infinity or NaN gives 0.
std::int32_t RoundToInt32(double value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    const double below = std::floor(value);
    const double fraction = value - below;  // exact
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        rounded = below + 1.0;
    }
    double low = std::fmod(rounded, 4294967296.0);
    if (low < 0.0) {
        low += 4294967296.0;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
}

}  // namespace

std::int32_t AsInteger(const DataValue& value)
{
    switch (value.ValueKind()) {
    case DataValue::Kind::Integer:
        return value.IntegerPart();
    case DataValue::Kind::Real:
        return RoundToInt32(value.RealPart());
    case DataValue::Kind::Text:
        return TextToInteger(value.TextPart());
    case DataValue::Kind::Empty:
        break;
    }
    return 0;
}

std::string AsText(const DataValue& value)
{
    switch (value.ValueKind()) {
    case DataValue::Kind::Integer:
        return IntegerToText(value.IntegerPart());
    case DataValue::Kind::Real:
        return RealToText(value.RealPart());
    case DataValue::Kind::Text:
        return value.TextPart();
    case DataValue::Kind::Empty:
        break;
    }
    return std::string();
}

}  // namespace zef
