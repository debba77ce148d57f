#pragma once

// Runs a piece of a test in a child process: as the unprivileged account 65534, which meets the
// refused writes that root (the tests run as root in CI) bypasses; or under a deadline, so that
// code that would wait for ever fails the test instead of stopping the suite; or to be killed.
// Windows has neither fork nor a second account to switch to: there a test asks CanActAsNobody()
// (false) and skips with its reason, and the tests that fork are compiled for POSIX only.

#include <gtest/gtest.h>

#ifdef _WIN32

namespace zef::test {

enum class Account { Same, Nobody };

inline bool CanActAsNobody() { return false; }

inline constexpr const char* kNeedsNobody = "needs a second, unprivileged account, which Windows tests do not have";

}  // namespace zef::test

#else

#include <grp.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

namespace zef::test {

inline constexpr uid_t kNobody = 65534;

enum class Account { Same, Nobody };

// How a child ended.
struct ChildEnd {
    bool hung = false;  // still running at the deadline, then killed
    int exitCode = -1;  // its exit status when it exited, else -1
    int signal = 0;     // the signal that ended it, else 0
};

// Exit statuses of a child that could not become the unprivileged account, or whose body threw.
inline constexpr int kCouldNotSwitchAccount = 125;
inline constexpr int kThrew = 124;

// Starts `body` in a child process as `account`; the child ends with body's result as exit
// status (without running this process's exit handlers). Returns the child's id.
inline pid_t StartChild(const std::function<int()>& body, Account account = Account::Same)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (account == Account::Nobody && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                                       ::setresuid(kNobody, kNobody, kNobody) != 0))
        ::_exit(kCouldNotSwitchAccount);
    try {
        ::_exit(body());
    } catch (...) {
        ::_exit(kThrew);  // never back into the test runner: the child would run the suite too
    }
}

// Waits for the child `pid` until `deadline` has passed, then kills it, fails the test and
// reports it hung.
inline ChildEnd WaitForChild(pid_t pid, std::chrono::milliseconds deadline = std::chrono::seconds(20))
{
    ChildEnd end;
    const auto until = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            end.hung = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "the child process " << pid << " did not end within " << deadline.count()
                          << " ms; it was killed";
            return end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(status))
        end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    return end;
}

inline ChildEnd RunInChild(const std::function<int()>& body, Account account = Account::Same)
{
    return WaitForChild(StartChild(body, account));
}

// Whether this process can run children as the unprivileged account: it must be root (anyone
// else cannot give files to a second account), and the switch must work.
inline bool CanActAsNobody()
{
    static const bool can = ::geteuid() == 0 && RunInChild([] { return 0; }, Account::Nobody).exitCode == 0;
    return can;
}

inline constexpr const char* kNeedsNobody =
    "needs root and a switch to the unprivileged account 65534 (setresuid) to meet a refused write";

// Gives `path` to `owner` (user and group of the same number).
inline void GiveTo(const std::filesystem::path& path, uid_t owner)
{
    if (::lchown(path.c_str(), owner, owner) != 0)
        std::perror(path.c_str());
}

}  // namespace zef::test

#endif
