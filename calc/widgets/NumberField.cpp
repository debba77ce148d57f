#include "calc/widgets/NumberField.h"

#include <algorithm>
#include <utility>

namespace zef {

NumberField::NumberField(Keeper keeper, QWidget* parent) : QLineEdit(parent), keeper_(std::move(keeper))
{
    // Qt tells of the user's edit before the change of text that it makes.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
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

void NumberField::OnTextChanged(const QString& typed)
{
    if (showing_)
        return;
    // A typed or pasted text is taken as the number text it means; a text the program sets is
    // judged as it is.
    const bool edited = std::exchange(edited_, false);
    const std::string text = edited ? NumberFieldInput(typed.toStdString()) : typed.toStdString();
    if (text != typed.toStdString())
        ShowInput(typed, QString::fromStdString(text));
    switch (keeper_.enter(text)) {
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

void NumberField::ShowInput(const QString& typed, const QString& input)
{
    // The caret keeps its place before the characters that followed it.
    const QString afterCaret = QString::fromStdString(NumberFieldInput(typed.mid(cursorPosition()).toStdString()));
    ShowUnjudged(input);
    setCursorPosition(std::max(0, static_cast<int>(input.size() - afterCaret.size())));
}

void NumberField::ShowUnjudged(const QString& text)
{
    showing_ = true;
    setText(text);
    showing_ = false;
}

}  // namespace zef
