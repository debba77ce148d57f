#include "files/TemporaryFilePosix.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

#include "files/SystemCalls.h"

namespace zef {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    const std::filesystem::path parent = target.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// ".zef.ft." for the target "zef.ft": every temporary name of that target starts so.
std::string NamePrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

// The next name "<prefix><process id>-<n>.tmp" of this process beside `target`.
std::filesystem::path NextName(const std::filesystem::path& target)
{
    static unsigned counter = 0;
    return FolderOf(target) /
           (NamePrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp");
}

// An unnamed file can only be given a name through /proc (or with a privilege): without /proc
// the named way is taken from the start.
bool CanNameUnnamedFiles() { return Calls().Access("/proc/self/fd", X_OK) == 0; }

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in a temporary name "<prefix><pid>-<n>.tmp", or 0 for any other name.
pid_t ProcessOfTemporaryName(std::string_view name, std::string_view prefix)
{
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix))
        return 0;
    name = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !IsDigits(name.substr(0, dash)) || !IsDigits(name.substr(dash + 1)))
        return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    return error == std::errc() ? pid : 0;
}

// Only a file of this user is a leftover of this program run by this user: in a folder that
// others write too (a sticky /tmp), a file of the same name pattern may be another user's.
bool IsOwnFile(const std::filesystem::path& file)
{
    struct stat status {};
    return Calls().Lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

bool ProcessIsGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& target) : target_(target)
{
#ifdef O_TMPFILE
    if (CanNameUnnamedFiles()) {
        file_ = OwnedFile(Calls().Open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (file_.IsOpen())
            return;
        // EISDIR or EOPNOTSUPP: the kernel or the file system has no unnamed files; EINVAL: the
        // system does not know the flag at all (WebAssembly's file systems).
        if (errno != EISDIR && errno != EOPNOTSUPP && errno != EINVAL) {
            error_ = errno;
            return;
        }
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        name_ = NextName(target);
        file_ = OwnedFile(Calls().Open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file_.IsOpen())
            return;
        if (errno != EEXIST)
            break;
    }
    error_ = errno;
    name_.clear();
}

TemporaryFile::~TemporaryFile()
{
    file_.Close();
    if (!name_.empty())
        Calls().Unlink(name_.c_str());
}

int TemporaryFile::LinkUnnamedFile()
{
    const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path name = NextName(target_);
        if (Calls().LinkAt(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name_ = std::move(name);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int TemporaryFile::ReplaceTarget()
{
    if (!file_.IsOpen())
        return error_;
    // A file with no name gets one beside the target first: rename is the one step that swaps
    // a file for another, and it needs a name to move.
    if (name_.empty()) {
        if (const int error = LinkUnnamedFile())
            return error;
    }
    if (const int error = file_.Close())
        return error;
    if (Calls().Rename(name_.c_str(), target_.c_str()) != 0)
        return errno;
    name_.clear();
    return 0;
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target)
{
    const std::string prefix = NamePrefix(target);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t pid = ProcessOfTemporaryName(entry->path().filename().string(), prefix);
        if (pid > 0 && ProcessIsGone(pid) && IsOwnFile(entry->path()))
            Calls().Unlink(entry->path().c_str());
    }
}

}  // namespace zef
