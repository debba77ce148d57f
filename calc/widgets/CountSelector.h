#pragma once

#include <QWidget>

#include "calc/core/CountRange.h"

class QToolButton;

namespace zef {

// The spin control with which the grille and deflector pages take a count: two arrows side by
// side, the left one lowers and the right one raises the count by 1 within 1 to 4, without
// wrapping around. Mouse clicks only. Starts at 1 and disabled; its page enables it at its first
// refresh.
class CountSelector : public QWidget {
    Q_OBJECT

public:
    explicit CountSelector(QWidget* parent);

    int Value() const { return value_; }

signals:
    // A click has moved the count to `value`.
    void ValueChanged(int value);

private:
    QToolButton* AddArrow(Qt::ArrowType arrow, const QString& name, const QRect& geometry);
    void Step(int delta);

    int value_ = kMinimumCount;
};

}  // namespace zef
