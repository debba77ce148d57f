#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

#include "calc/core/NumberFieldText.h"
#include "numbers/NumberText.h"

namespace zef {

// A field in which only a number, or the beginning of one, can stand. A typed or pasted decimal
// comma or thousands separator is shown at once as the number text takes it (NumberFieldInput:
// "1 500,5" shows "1500.5"). It keeps no text of its own: after every change of its text (typed or set by the program)
// the text goes to the field's keeper, which judges it by the number field rules and holds it. A number text is taken,
// and the field remembers its caret; the beginning of a number ("", "-", "1e") stays; after any other text the field
// shows the text its keeper holds again, with the caret it had at the last number.
//
// A pasted text is judged whole, as a typed one is, and one that is no number ("1,2,3", other
// scripts' digits, "1e309") is refused as a refused keystroke is: the field stays as it was, and
// nothing is said. Every window refuses input that is no number so, at the keystroke; a message box
// for each refusal would stop the user's typing, and the unchanged field is the answer.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    // Where the field's texts go: `enter` judges and keeps a new text and returns the judgement;
    // `held` gives the text kept.
    struct Keeper {
        std::function<NumberEdit(const std::string&)> enter;
        std::function<std::string()> held;
    };

    NumberField(Keeper keeper, QWidget* parent);
    // A field whose text belongs to no calculation: it is kept by the field's own NumberFieldText.
    explicit NumberField(QWidget* parent = nullptr);

    // Shows a text the keeper holds already, without handing it to the keeper again.
    void Show(const std::string& text);

private:
    void OnTextChanged(const QString& typed);
    // Shows the number field input `input` of the text `typed` in its place.
    void ShowInput(const QString& typed, const QString& input);
    void ShowUnjudged(const QString& text);

    NumberFieldText ownText_;  // the keeper of a field that belongs to no calculation
    Keeper keeper_;
    int lastCaret_ = 0;
    bool showing_ = false;
    bool edited_ = false;  // the change of text under way is the user's edit
};

}  // namespace zef
