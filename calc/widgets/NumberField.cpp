#include "calc/widgets/NumberField.h"

#include "formula/NumberText.h"

namespace zef {

NumberField::NumberField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &NumberField::OnTextChanged);
}

DataValue NumberField::Value() const { return NumberFieldValue(text().toStdString()); }

void NumberField::OnTextChanged(const QString& text)
{
    if (reverting_)
        return;
    const std::string utf8 = text.toStdString();
    switch (JudgeNumberEdit(utf8)) {
    case NumberEdit::Accept:
        lastAccepted_ = text;
        lastCaret_ = cursorPosition();
        break;
    case NumberEdit::Unfinished:
        break;
    case NumberEdit::Revert:
        reverting_ = true;
        setText(lastAccepted_);
        setCursorPosition(lastCaret_);
        reverting_ = false;
        break;
    }
}

}  // namespace zef
