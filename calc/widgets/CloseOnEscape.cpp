/*
 * Binds Escape, anywhere in the window, to close, through a shortcut the window owns as its child.
 */
#include "calc/widgets/CloseOnEscape.h"

#include <QShortcut>
#include <QWidget>

namespace zef {

void CloseOnEscape(QWidget& window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace zef
