/*
 * Starts the window program: it checks for a display before Qt is touched, applies the look, wires
 * the platform services and hands the command line to StartProgram, then runs the event loop only
 * when a window came back.
 */
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/ProgramStart.h"
#include "app/ProgramStyle.h"
#include "app/platform/CloseOnSessionEnd.h"
#include "app/platform/DisplayCheck.h"
#include "app/platform/ProgramFolder.h"
#include "app/platform/QtMessageService.h"
#include "app/platform/QtShellService.h"

int main(int argc, char* argv[])
{
    // This is checked before QApplication is built, so that a missing display ends in a plain
    // message and exit code 1.
    if (!zef::DisplayAvailable([](const char* name) { return std::getenv(name); })) {
        std::fprintf(stderr, "%s\n", zef::kNoDisplayMessage);
        return 1;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEF_APP_ID));
    zef::ApplyProgramStyle(application);

    zef::NamedValueStore store;
    zef::QtMessageService messages;
    zef::QtShellService shell;
    const zef::ProgramServices services{store, messages, shell,
                                        [] { return zef::SavedInputsFile::LocationFor(zef::ProgramFolder()); }};
    const std::unique_ptr<zef::MainWindow> window = zef::StartProgram(QApplication::arguments(), services);
    if (!window)
        return 0;
    // Installed only for a shown window, and kept alive for the whole event loop.
    const zef::CloseOnSessionEnd closeOnSessionEnd(*window);
    return application.exec();
}
