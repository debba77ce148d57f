#include "calc/widgets/CountSelector.h"

#include <QToolButton>

#include <utility>

#include "calc/core/CountRange.h"
#include "calc/widgets/PageControls.h"
#include "calc/widgets/Palette.h"

namespace zef {

CountSelector::CountSelector(std::function<int()> count, QWidget* parent) : QWidget(parent), count_(std::move(count))
{
    FillBackground(*this, palette::kLightGreen);
    setFocusPolicy(Qt::NoFocus);
    QToolButton* lower = AddArrow(Qt::LeftArrow, QStringLiteral("lowerArrow"), QRect(0, 0, 16, 20));
    QToolButton* raise = AddArrow(Qt::RightArrow, QStringLiteral("raiseArrow"), QRect(16, 0, 17, 20));
    connect(lower, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(raise, &QToolButton::clicked, this, [this] { Step(+1); });
    setEnabled(false);
}

QToolButton* CountSelector::AddArrow(Qt::ArrowType arrow, const QString& name, const QRect& geometry)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, palette::kLightGreen);
    button->setPalette(palette);
    return button;
}

void CountSelector::Step(int delta)
{
    const int count = count_();
    const int value = ClampCount(count + delta);
    if (value != count)
        emit ValueChanged(value);
}

}  // namespace zef
