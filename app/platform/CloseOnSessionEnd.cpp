/*
 * Turns SIGTERM and SIGHUP into a window close through a socket pair: the handler writes a byte to
 * one end, a socket notifier on the other end wakes the event loop, and the loop drains the socket
 * and closes the window. On Windows the class only holds the window.
 */
#include "app/platform/CloseOnSessionEnd.h"

#include <QSocketNotifier>
#include <QWidget>

#ifndef _WIN32
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#endif

namespace zef {

#ifndef _WIN32

namespace {

constexpr int kSessionEndSignals[] = {SIGTERM, SIGHUP};

// The two ends of the socket pair through which a handler tells the event loop of a signal.
int signalEnds[2] = {-1, -1};
struct sigaction formerHandling[std::size(kSessionEndSignals)];

// Does only what is safe in a signal handler: one byte written, errno kept.
void NoteSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // The result is ignored: on the nonblocking socket a full buffer drops the byte, but the
    // unread bytes already in it still wake the loop.
    [[maybe_unused]] const ssize_t written = ::write(signalEnds[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

CloseOnSessionEnd::CloseOnSessionEnd(QWidget& window) : window_(window)
{
    // If the socket pair cannot be made, no handlers are installed and notifier_ stays null, which
    // the destructor checks.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalEnds) != 0)
        return;
    notifier_ = new QSocketNotifier(signalEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSessionEnd::CloseWindow);
    // Handlers go in only after the notifier exists, so a noted signal always has a reader;
    // SA_RESTART lets interrupted system calls resume.
    struct sigaction handling {};
    handling.sa_handler = NoteSignal;
    sigemptyset(&handling.sa_mask);
    handling.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSessionEndSignals); ++i)
        ::sigaction(kSessionEndSignals[i], &handling, &formerHandling[i]);
}

CloseOnSessionEnd::~CloseOnSessionEnd()
{
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < std::size(kSessionEndSignals); ++i)
        ::sigaction(kSessionEndSignals[i], &formerHandling[i], nullptr);
    delete notifier_;
    for (int& end : signalEnds) {
        ::close(end);
        end = -1;
    }
}

void CloseOnSessionEnd::CloseWindow()
{
    char bytes[16];
    // Reads until the nonblocking socket is empty, so that several signals lead to one close and
    // old bytes do not fire the notifier again.
    while (::read(signalEnds[1], bytes, sizeof bytes) > 0) {
    }
    window_.close();
}

#else

CloseOnSessionEnd::CloseOnSessionEnd(QWidget& window) : window_(window) {}

CloseOnSessionEnd::~CloseOnSessionEnd() = default;

void CloseOnSessionEnd::CloseWindow() { window_.close(); }

#endif

}  // namespace zef
