#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

namespace zef {

// The spin control with which the grille and deflector pages take a count: two arrows side by
// side, the left one lowers and the right one raises the count by 1 within 1 to 4, without
// wrapping around. Mouse clicks only. It keeps no count of its own: `count` gives the count its
// page's choice holds. Starts disabled; its page enables it at its first refresh.
class CountSelector : public QWidget {
    Q_OBJECT

public:
    CountSelector(std::function<int()> count, QWidget* parent);

    int Value() const { return count_(); }

signals:
    // A click has moved the count to `value`, for the page to hand to its choice.
    void ValueChanged(int value);

private:
    QToolButton* AddArrow(Qt::ArrowType arrow, const QString& name, const QRect& geometry);
    void Step(int delta);

    std::function<int()> count_;
};

}  // namespace zef
