#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "files/TemporaryFilePosix.h"

namespace zef {
namespace {

// Error code of a new file that cannot take the old one's place: the folder takes no new files
// from this user, or the old file's owner and group cannot be kept.
constexpr int kCannotReplace = -1;
// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    const std::filesystem::path parent = target.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// The kernel's rule for links in shared folders (protected_symlinks), kept by the links followed
// here too: in a sticky folder that everyone may write (such as /tmp), a link is followed only
// when it belongs to this user or to the folder's owner, so that no other user can plant a link
// there that makes this program write where it points. 0, or the system's error code (EACCES for
// a refused link, as the kernel answers).
int MayFollow(const std::filesystem::path& link, const struct stat& linkStatus)
{
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return errno;
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    if (shared && linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != folder.st_uid)
        return EACCES;
    return 0;
}

// The file that `path` finally names once its symbolic links are followed (it need not exist):
// 0, or the system's error code.
int FollowLinks(std::filesystem::path path, std::filesystem::path& file)
{
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            file = path;
            return 0;
        }
        if (const int refused = MayFollow(path, status))
            return refused;
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error)
            return error.value();
        path = link.is_absolute() ? link : FolderOf(path) / link;
    }
    return ELOOP;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Gives the new file `fd` the old file's owner, group and permission bits.
int TakeOverAttributes(int fd, const struct stat& old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return errno;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return kCannotReplace;
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Makes the rename itself survive a power loss; a folder that cannot be synced is no failure of
// the write, which has already happened.
void SyncFolderOf(const std::filesystem::path& file)
{
    const int fd = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Writes a new file beside `file` and renames it over `file`; `old` is the file there now, if
// any. 0, kCannotReplace, or the system's error code.
int ReplaceWithNewFile(const std::filesystem::path& file, std::string_view bytes, const struct stat* old)
{
    RemoveLeftoverTemporaryFiles(file);
    TemporaryFile temporary(file);
    const int fd = temporary.Descriptor();
    if (fd < 0) {
        const bool folderRefused = temporary.Error() == EACCES || temporary.Error() == EPERM;
        return old && folderRefused ? kCannotReplace : temporary.Error();
    }
    if (!WriteAll(fd, bytes))
        return errno;
    if (old) {
        if (const int error = TakeOverAttributes(fd, *old))
            return error;
    }
    if (::fsync(fd) != 0)
        return errno;
    if (const int error = temporary.ReplaceTarget())
        return error;
    SyncFolderOf(file);
    return 0;
}

// Writes `bytes` over the content of the file open as `fd`, under an exclusive lock, if it is a
// regular file; the system's error number, or 0.
int WriteOverOpenFile(int fd, std::string_view bytes)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return ENXIO;
    if (::flock(fd, LOCK_EX) != 0 || !WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(fd) != 0)
        return errno;
    return 0;
}

// Writes `bytes` over the content of the existing regular file `file`. Not atomic: only for a
// file this user may write but not replace. The lock keeps two such writers from mixing.
int WriteInPlace(const std::filesystem::path& file, std::string_view bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = WriteOverOpenFile(fd, bytes);
    // Some file systems (network drives, quotas) report a failed write only here.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// Where a write of `target` goes once its links are followed, and what is there now.
struct WritePlace {
    std::filesystem::path file;
    bool exists = false;
    struct stat old {};
};

// Finds where `target` is written and whether this user may write there: 0, or the system's
// error code.
int FindWritePlace(const std::filesystem::path& target, WritePlace& place)
{
    if (const int code = FollowLinks(target, place.file))
        return code;
    place.exists = ::stat(place.file.c_str(), &place.old) == 0;
    if (!place.exists)
        return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(place.old.st_mode))
        return EISDIR;
    if (!S_ISREG(place.old.st_mode))
        return ENXIO;
    // Replacing needs only the right to write the folder; a file this user could not write in
    // place (read-only) must not be replaced either.
    if (::faccessat(AT_FDCWD, place.file.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    return 0;
}

bool Fail(std::error_code* error, int code)
{
    if (error)
        *error = std::error_code(code, std::generic_category());
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::error_code* error)
{
    WritePlace place;
    if (const int code = FindWritePlace(target, place))
        return Fail(error, code);
    int code = ReplaceWithNewFile(place.file, bytes, place.exists ? &place.old : nullptr);
    if (code == kCannotReplace)
        code = WriteInPlace(place.file, bytes);
    return code == 0 || Fail(error, code);
}

bool CanWriteFile(const std::filesystem::path& target)
{
    WritePlace place;
    return FindWritePlace(target, place) == 0 && (place.exists || CanCreateFilesIn(FolderOf(place.file)));
}

bool CanCreateFilesIn(const std::filesystem::path& folder)
{
    const TemporaryFile probe(folder / "zef-probe");
    return probe.Descriptor() >= 0;
}

}  // namespace zef
