#include "calc/core/NumberFieldText.h"

namespace zef {

NumberEdit NumberFieldText::Enter(std::string_view text)
{
    const NumberEdit judgement = JudgeNumberEdit(text);
    switch (judgement) {
    case NumberEdit::Accept:
        lastAccepted_ = text;
        text_ = text;
        break;
    case NumberEdit::Unfinished:
        text_ = text;
        break;
    case NumberEdit::Revert:
        text_ = lastAccepted_;
        break;
    }
    value_ = NumberFieldValue(text_);
    return judgement;
}

}  // namespace zef
