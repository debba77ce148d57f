#pragma once

#include <QUrl>

#include "platform/ShellService.h"

namespace zef {

// What the desktop shell is asked to open for `target`: an http or https address as it is;
// anything else is a file name, taken relative to the current directory.
QUrl ShellTargetUrl(const QString& target);

// The desktop shell's "open" through Qt's desktop services. Nothing is executed by the program
// itself: the shell picks the associated program for the file or address.
class QtShellService : public ShellService {
public:
    // Qt's answer: whether the platform found a way to hand the target on.
    bool Open(std::string_view target) override;
};

}  // namespace zef
