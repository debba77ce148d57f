#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace zef {

// Closes a window as the user closes it by hand when the desktop ends the session: logging out
// or shutting down sends the program SIGTERM (or SIGHUP when its terminal goes), which would
// otherwise end it on the spot, the typed inputs neither saved nor their loss told. The signal is
// only noted in its handler; the window is closed from the event loop. One at a time; the
// signals' former handling is restored when it is destroyed. (Windows ends a session with its
// own messages, which Qt turns into a close of the window.)
class CloseOnSessionEnd : public QObject {
public:
    explicit CloseOnSessionEnd(QWidget& window);
    ~CloseOnSessionEnd() override;
    CloseOnSessionEnd(const CloseOnSessionEnd&) = delete;
    CloseOnSessionEnd& operator=(const CloseOnSessionEnd&) = delete;

private:
    void CloseWindow();

    QWidget& window_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zef
