/*
 * Sets the application-wide look once at start: font substitutions come first, so that the fonts
 * named afterwards resolve to installed ones, then the proxy style, the default and hint fonts,
 * and the window icon.
 */
#include "app/ProgramStyle.h"

#include <QApplication>
#include <QFont>
#include <QToolTip>

#include "app/ProgramIcon.h"
#include "app/ProgramLookStyle.h"

namespace zef {

void ApplyProgramStyle(QApplication& application)
{
    const QStringList sansSerif{QStringLiteral("Liberation Sans"), QStringLiteral("PT Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sansSerif);
    QFont::insertSubstitutions(QStringLiteral("Palatino Linotype"), {QStringLiteral("P052")});

    // QApplication takes ownership of the style object given to setStyle.
    QApplication::setStyle(new ProgramLookStyle());
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QToolTip::setFont(QFont(QStringLiteral("Tahoma"), 8));
    application.setWindowIcon(ProgramIcon());
}

}  // namespace zef
