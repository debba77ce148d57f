/*
 * Saves a widget's image as `name`.png in the folder ZEF_SCREENSHOT_DIR names; with that variable
 * unset or empty, nothing is saved.
 */
#include <QDir>
#include <QWidget>

#include "tests/support/WidgetSupport.h"

namespace zef::test {

void SaveScreenshot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZEF_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace zef::test
