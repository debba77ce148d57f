#pragma once

#include <QLineEdit>

#include "formula/DataValue.h"

namespace zef {

// A field in which only a number, or the beginning of one, can stand. After every change of its
// text (typed or set by the program) the text is judged: a number text is remembered as the last
// accepted text, with the caret; the beginning of a number ("", "-", "1e") stays; anything else is
// replaced by the last accepted text and caret.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberField(QWidget* parent = nullptr);

    // The field's value: Real of its number, or an empty value while the text is not a number.
    DataValue Value() const;

private:
    void OnTextChanged(const QString& text);

    QString lastAccepted_;
    int lastCaret_ = 0;
    bool reverting_ = false;
};

}  // namespace zef
