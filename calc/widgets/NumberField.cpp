#include "calc/widgets/NumberField.h"

#include <utility>

namespace zef {

NumberField::NumberField(Keeper keeper, QWidget* parent) : QLineEdit(parent), keeper_(std::move(keeper))
{
    connect(this, &QLineEdit::textChanged, this, &NumberField::OnTextChanged);
}

NumberField::NumberField(QWidget* parent)
    : NumberField(
          Keeper{[this](const std::string& text) { return ownText_.Enter(text); }, [this] { return ownText_.Text(); }},
          parent)
{
}

void NumberField::Show(const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (shown == this->text())
        return;
    ShowUnjudged(shown);
    // As a typed number would be: its caret is the one a later refusal puts back.
    if (JudgeNumberEdit(text) == NumberEdit::Accept)
        lastCaret_ = cursorPosition();
}

void NumberField::OnTextChanged(const QString& text)
{
    if (showing_)
        return;
    switch (keeper_.enter(text.toStdString())) {
    case NumberEdit::Accept:
        lastCaret_ = cursorPosition();
        break;
    case NumberEdit::Unfinished:
        break;
    case NumberEdit::Revert:
        ShowUnjudged(QString::fromStdString(keeper_.held()));
        setCursorPosition(lastCaret_);
        break;
    }
}

void NumberField::ShowUnjudged(const QString& text)
{
    showing_ = true;
    setText(text);
    showing_ = false;
}

}  // namespace zef
