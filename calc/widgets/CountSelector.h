#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

namespace zef {

// The spin control with which the grille and deflector pages take a count: two arrows side by
// side, the left one lowers and the right one raises the count by 1 within 1 to 4, without
// wrapping around. The arrows take mouse clicks; from the keyboard the arrow keys of the count's
// field do the same. It keeps no count of its own: `count` gives the count its page's choice
// holds. Starts disabled; its page enables it at its first refresh.
class CountSelector : public QWidget {
    Q_OBJECT

public:
    // `rowCaption` is the caption of the count's row, which names the arrows for a screen reader.
    CountSelector(std::function<int()> count, const QString& rowCaption, QWidget* parent);

    int Value() const { return count_(); }

    // Lets the arrow keys in `countField` step the count while the selector is enabled: Up and
    // Right raise it, Down and Left lower it.
    void TakeArrowKeysOf(QWidget& countField);

signals:
    // A click or an arrow key has moved the count to `value`, for the page to hand to its choice.
    void ValueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* AddArrow(Qt::ArrowType arrow, const QString& name, const QString& accessibleName,
                          const QRect& geometry);
    void Step(int delta);

    std::function<int()> count_;
    QWidget* countField_ = nullptr;
};

}  // namespace zef
