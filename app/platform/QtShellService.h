#pragma once

#include <QObject>
#include <QUrl>

#include "platform/ShellService.h"

namespace zef {

// What the desktop shell is asked to open for `target`: an http or https address as it is;
// anything else is a file name, taken relative to the current directory.
QUrl ShellTargetUrl(const QString& target);

// The desktop shell's "open". Where the desktop's opener "xdg-open" is on the PATH, it is started
// with the target's address as its one argument (no command line, no shell), and the window goes
// on at once: the opener's exit tells later whether a program took the target, as the failure
// watch of OpenWatchingForFailure. Without xdg-open, Qt's desktop services hand the target on,
// and their answer is final: they know the desktop's other ways (a sandbox's portal, a desktop's
// own opener), so a desktop without xdg-open is not taken for one without a program. Nothing else
// is executed by the program itself: the opener picks the program.
class QtShellService : public QObject, public ShellService {
    Q_OBJECT

public:
    QtShellService() = default;
    // Openers still running keep running: a word processor that an opener waits on stays open.
    ~QtShellService() override;

    bool Open(std::string_view target) override;
    bool OpenWatchingForFailure(std::string_view target, std::function<void()> failedLater) override;
};

}  // namespace zef
