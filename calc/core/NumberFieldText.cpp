/*
 * Applies each edit's judgement to the field. An accepted text becomes both the shown and the
 * remembered text, with its value. An unfinished one is shown with an empty value. Any other text
 * brings back the remembered pair.
 */
#include "calc/core/NumberFieldText.h"

namespace zef {

NumberEdit NumberFieldText::Enter(std::string_view text)
{
    DataValue value;
    const NumberEdit judgement = JudgeNumberEdit(text, value);
    switch (judgement) {
    case NumberEdit::Accept:
        Accept(text, value);
        break;
    case NumberEdit::Unfinished:  // the beginning of a number has no value yet
        text_ = text;
        value_ = DataValue();
        break;
    // Before anything was accepted, this puts back an empty text and an empty value.
    case NumberEdit::Revert:
        text_ = lastAccepted_;
        value_ = lastAcceptedValue_;
        break;
    }
    return judgement;
}

bool NumberFieldText::EnterNumber(std::string_view text)
{
    DataValue value;
    // Unlike Enter, an unfinished text is refused here too, and the field is left untouched.
    if (JudgeNumberEdit(text, value) != NumberEdit::Accept) {
        return false;
    }
    Accept(text, value);
    return true;
}

void NumberFieldText::Accept(std::string_view text, const DataValue& value)
{
    lastAccepted_ = text;
    lastAcceptedValue_ = value;
    text_ = text;
    value_ = value;
}

}  // namespace zef
