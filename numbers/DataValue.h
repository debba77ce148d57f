#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zef {

// The value every part passes around and stores: empty, a 32-bit integer, a double or a text.
// A fresh value is empty. An empty value may carry the failure marker of a formula element:
// its integer part holds the error kind (0 syntax, 1 evaluation) and its text part holds
// "MathParse Exception". A copy keeps its kind.
class DataValue {
public:
    enum class Kind { Empty, Integer, Real, Text };

    DataValue() = default;
    // Inline: every formula argument read builds one.
    static DataValue Integer(std::int32_t value)
    {
        DataValue result;
        result.kind_ = Kind::Integer;
        result.integer_ = value;
        return result;
    }
    static DataValue Real(double value)
    {
        DataValue result;
        result.kind_ = Kind::Real;
        result.real_ = value;
        return result;
    }
    static DataValue Text(std::string value);
    static DataValue FailureMarker(int errorKind);

    Kind ValueKind() const { return kind_; }
    bool IsEmpty() const { return kind_ == Kind::Empty; }
    bool IsFailureMarker() const;

    // The raw parts, whatever the kind (zero and the empty text where unused).
    std::int32_t IntegerPart() const { return integer_; }
    double RealPart() const { return real_; }
    const std::string& TextPart() const { return text_; }

    bool operator==(const DataValue& other) const = default;

private:
    Kind kind_ = Kind::Empty;
    std::int32_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

inline constexpr const char* kFailureMarkerText = "MathParse Exception";

inline bool DataValue::IsFailureMarker() const { return kind_ == Kind::Empty && text_ == kFailureMarkerText; }

double TextToReal(std::string_view text);  // NumberText.h

// Readings of a value (number text rules): empty reads as 0 and as the empty text. AsReal is
// inline for the numbers that formula arguments mostly are.
inline double AsReal(const DataValue& value)
{
    switch (value.ValueKind()) {
    case DataValue::Kind::Integer:
        return value.IntegerPart();
    case DataValue::Kind::Real:
        return value.RealPart();
    case DataValue::Kind::Text:
        return TextToReal(value.TextPart());
    case DataValue::Kind::Empty:
        break;
    }
    return 0.0;
}
std::int32_t AsInteger(const DataValue& value);
std::string AsText(const DataValue& value);

}  // namespace zef
