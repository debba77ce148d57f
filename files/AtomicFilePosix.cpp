#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "files/OwnedFile.h"
#include "files/SystemCalls.h"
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
    if (Calls().Stat(FolderOf(link).c_str(), &folder) != 0)
        return errno;
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    if (shared && linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != folder.st_uid)
        return EACCES;
    return 0;
}

// The file that `target` finally names once the symbolic links among all its components are
// followed, one folder after the other, each held to MayFollow's rule: a link planted in a shared
// folder in the middle of a path would lead the write elsewhere as surely as one at its end. The
// file need not exist. 0, or the system's error code.
int FollowLinks(const std::filesystem::path& target, std::filesystem::path& file)
{
    // The components still to walk, the next one last.
    std::vector<std::filesystem::path> rest;
    const auto pushComponents = [&rest](const std::filesystem::path& path) {
        const std::filesystem::path relative = path.relative_path();
        const std::size_t first = rest.size();
        for (const std::filesystem::path& part : relative)
            if (!part.empty())
                rest.push_back(part);
        std::reverse(rest.begin() + static_cast<std::ptrdiff_t>(first), rest.end());
    };
    pushComponents(target);
    std::filesystem::path walked = target.root_path();  // free of links
    int hops = 0;
    while (!rest.empty()) {
        const std::filesystem::path next = walked.empty() ? rest.back() : walked / rest.back();
        const std::filesystem::path part = rest.back();
        rest.pop_back();
        if (part == "." || part == "..") {
            walked = next;
            continue;
        }
        // A part that is not there yet (the file to be created) is no link; one that cannot be
        // looked at might be one, and must not be replaced by the new file.
        struct stat status {};
        const bool there = Calls().Lstat(next.c_str(), &status) == 0;
        if (!there && errno != ENOENT)
            return errno;
        if (!there || !S_ISLNK(status.st_mode)) {
            walked = next;
            continue;
        }
        if (++hops > kMaxLinks)
            return ELOOP;
        if (const int refused = MayFollow(next, status))
            return refused;
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(next, error);
        if (error)
            return error.value();
        if (link.is_absolute())
            walked = link.root_path();
        pushComponents(link);
    }
    file = walked.empty() ? std::filesystem::path(".") : walked;
    return 0;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = Calls().Write(fd, bytes.data(), bytes.size());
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
    if (Calls().Fstat(fd, &now) != 0)
        return errno;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && Calls().Fchown(fd, old.st_uid, old.st_gid) != 0)
        return kCannotReplace;
    return Calls().Fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Makes the rename itself survive a power loss; a folder that cannot be synced is no failure of
// the write, which has already happened.
void SyncFolderOf(const std::filesystem::path& file)
{
    const OwnedFile folder(Calls().Open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        Calls().Fsync(folder.Get());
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
    if (Calls().Fsync(fd) != 0)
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
    if (Calls().Fstat(fd, &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return ENXIO;
    if (Calls().Flock(fd, LOCK_EX) != 0 || !WriteAll(fd, bytes) ||
        Calls().Ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || Calls().Fsync(fd) != 0)
        return errno;
    return 0;
}

// Writes `bytes` over the content of the existing regular file `file`. Not atomic: only for a
// file this user may write but not replace. The lock keeps two such writers from mixing.
int WriteInPlace(const std::filesystem::path& file, std::string_view bytes)
{
    OwnedFile opened(Calls().Open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened.IsOpen())
        return errno;
    const int error = WriteOverOpenFile(opened.Get(), bytes);
    const int closed = opened.Close();
    return error != 0 ? error : closed;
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
    place.exists = Calls().Stat(place.file.c_str(), &place.old) == 0;
    if (!place.exists)
        return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(place.old.st_mode))
        return EISDIR;
    if (!S_ISREG(place.old.st_mode))
        return ENXIO;
    // Replacing needs only the right to write the folder; a file this user could not write in
    // place (read-only) must not be replaced either.
    if (Calls().FaccessAt(AT_FDCWD, place.file.c_str(), W_OK, AT_EACCESS) != 0)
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
