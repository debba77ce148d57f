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
    HintWatcher(QWidget* widget, HintStyle style)
        : QObject(widget), widget_(widget), style_(style), timing_(TimingOf(style))
    {
        rest_.setSingleShot(true);
        rest_.setInterval(timing_.delayMs);
        connect(&rest_, &QTimer::timeout, this, &HintWatcher::Show);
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
                rest_.start();
            break;
        case QEvent::HoverLeave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            rest_.stop();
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
        QToolTip::showText(QCursor::pos(), widget_->toolTip(), widget_, QRect(), timing_.shownMs);
    }

    QWidget* widget_;
    HintStyle style_;
    HintTiming timing_;
    QTimer rest_;
};

}  // namespace

void AttachHint(QWidget* widget, const QString& text, HintStyle style)
{
    widget->setToolTip(text);
    new HintWatcher(widget, style);
}

}  // namespace zef
