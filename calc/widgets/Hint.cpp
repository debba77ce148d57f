#include "calc/widgets/Hint.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "calc/widgets/Palette.h"

namespace zef {
namespace {

struct HintTiming {
    int delayMs;
    int shownMs;
};

HintTiming TimingOf(HintStyle style)
{
    return style == HintStyle::Balloon ? HintTiming{1000, 6000} : HintTiming{500, 5000};
}

// Balloon hints are black on the inactive caption text colour; plain hints keep the system's
// tooltip colours. Qt has one tooltip palette for all tips, so it is set before each tip shows.
QPalette TipPalette(HintStyle style)
{
    static const QPalette systemTips = QToolTip::palette();
    if (style == HintStyle::Plain)
        return systemTips;
    QPalette balloon = systemTips;
    balloon.setColor(QPalette::ToolTipBase, palette::kInactiveCaptionText);
    balloon.setColor(QPalette::ToolTipText, Qt::black);
    return balloon;
}

// Watches the pointer over one control: each move restarts the rest delay, leaving cancels it,
// and Qt's own tool tip event is swallowed so that only this timing applies.
class HintWatcher : public QObject {
public:
    HintWatcher(QWidget* widget, HintStyle style) : QObject(widget), widget_(widget), style_(style)
    {
        const HintTiming timing = TimingOf(style);
        rest_->setObjectName(QStringLiteral("hintDelayTimer"));
        rest_->setSingleShot(true);
        rest_->setInterval(timing.delayMs);
        connect(rest_, &QTimer::timeout, this, &HintWatcher::Show);
        shown_->setObjectName(QStringLiteral("hintShownTimer"));
        shown_->setSingleShot(true);
        shown_->setInterval(timing.shownMs);
        connect(shown_, &QTimer::timeout, this, &HintWatcher::Hide);
        widget->setAttribute(Qt::WA_Hover);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_)
            return false;
        switch (event->type()) {
        case QEvent::ToolTip:
            return true;
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            if (!QToolTip::isVisible())
                rest_->start();
            break;
        case QEvent::HoverLeave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            rest_->stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Show()
    {
        if (!widget_->isVisible() || !widget_->underMouse())
            return;
        QToolTip::setPalette(TipPalette(style_));
        // Qt's own display time is never shorter than ours; the shown timer ends the hint.
        QToolTip::showText(QCursor::pos(), widget_->toolTip(), widget_, QRect(), -1);
        shown_->start();
    }

    void Hide()
    {
        if (QToolTip::isVisible() && QToolTip::text() == widget_->toolTip())
            QToolTip::hideText();
    }

    QWidget* widget_;
    HintStyle style_;
    QTimer* rest_ = new QTimer(this);   // the pointer's rest before the hint shows
    QTimer* shown_ = new QTimer(this);  // how long the hint stays
};

}  // namespace

void AttachHint(QWidget* widget, const QString& text, HintStyle style)
{
    widget->setToolTip(text);
    new HintWatcher(widget, style);
}

}  // namespace zef
