#pragma once

#include <string>
#include <string_view>

#include "numbers/DataValue.h"
#include "numbers/NumberText.h"

namespace zef {

// The text of one number field, judged after every change by the number field rules
// (JudgeNumberEdit): a number text is taken and remembered as the last accepted text; the
// beginning of a number ("", "-", "1e") stays, with an empty value; any other text puts the last
// accepted text back. The source fields of a calculation keep their texts here, and so does a
// field that belongs to no calculation.
class NumberFieldText {
public:
    // Returns the judgement of `text`.
    NumberEdit Enter(std::string_view text);
    // Takes `text` only when the rules accept it; anything else leaves the field as it was.
    // Returns whether it was taken.
    bool EnterNumber(std::string_view text);
    const std::string& Text() const { return text_; }
    // The number of the text; empty while the text is no number text.
    const DataValue& Value() const { return value_; }

private:
    void Accept(std::string_view text, const DataValue& value);

    std::string text_;
    std::string lastAccepted_;
    DataValue lastAcceptedValue_;  // the value of lastAccepted_, so that a revert reads no text
    DataValue value_;
};

}  // namespace zef
