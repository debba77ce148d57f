/*
 * Saves new content by writing it to a temporary file in the target's folder and renaming that
 * file over the target, and tests whether a folder accepts such files. WriteFileAtomically runs in
 * order: create the temporary, write, copy the target's mode, fsync, close, rename, then sync the
 * folder; the first failing step's errno is what gets reported, and the temporary is unlinked.
 * CanCreateFilesIn uses the same temporary-file creation with a probe name. Both share one
 * process-wide name counter.
 */
#include "params/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace zef {
namespace {

// A bare name such as "zef.ft" has an empty parent, and an empty path cannot be opened as the
// folder to sync.
std::filesystem::path FolderOf(const std::filesystem::path& target) {
    const std::filesystem::path parent = target.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// Creates a new, empty file beside `target` under a name no other file has, e.g.
// ".zef.ft.1234-0.tmp"; returns its descriptor, or -1 with errno set.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary) {
    static unsigned counter = 0;
    const std::string stem =
        "." + target.filename().string() + "." + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = FolderOf(target) / (stem + std::to_string(counter++) + ".tmp");
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes open fail with EEXIST when the name is taken, so only that error tries the
        // next counter value; any other error ends at once.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    // Reached only after 100 taken names, with errno still EEXIST.
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write removes just what was written and loops for the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool KeepPermissionsOf(const std::filesystem::path& target, int fd) {
    struct stat status {};
    // A missing or non-regular target is no failure: the temporary keeps the mode from 0666 and
    // the umask.
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return true;
    return ::fchmod(fd, status.st_mode & 07777) == 0;
}

// Makes the rename itself survive a power loss; a folder that cannot be synced is no failure of
// the write, which has already happened.
void SyncFolderOf(const std::filesystem::path& target) {
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Fail(std::error_code* error, int code) {
    if (error) *error = std::error_code(code, std::generic_category());
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::error_code* error) {
    std::filesystem::path temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0) return Fail(error, errno);

    const bool written = WriteAll(fd, bytes) && KeepPermissionsOf(target, fd) && ::fsync(fd) == 0;
    // errno is saved before close can overwrite it.
    int code = written ? 0 : errno;
    // A close error counts only when no earlier step failed, so the first error is the one
    // reported.
    if (::close(fd) != 0 && code == 0) code = errno;
    // The rename replaces the target in one step because the temporary lies in the same folder.
    if (code == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) code = errno;
    if (code != 0) {
        ::unlink(temporary.c_str());
        return Fail(error, code);
    }
    SyncFolderOf(target);
    return true;
}

bool CanCreateFilesIn(const std::filesystem::path& folder) {
    std::filesystem::path probe;
    const int fd = CreateTemporaryBeside(folder / "zef-probe", probe);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace zef
