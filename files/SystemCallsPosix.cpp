/*
 * The real POSIX table: each member calls the C library function of its name with the same
 * arguments and returns its result unchanged, leaving errno as that call set it for the caller to
 * read.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

#include "files/SystemCalls.h"

namespace zef {

// The mode only counts when the flags create a file, as with O_CREAT or O_TMPFILE; opening an
// existing file may leave it 0.
int SystemCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t SystemCalls::Read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }

ssize_t SystemCalls::Write(int fd, const void* bytes, size_t size) { return ::write(fd, bytes, size); }

int SystemCalls::Fsync(int fd) { return ::fsync(fd); }

int SystemCalls::Close(int fd) { return ::close(fd); }

int SystemCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

// TemporaryFile gives its unnamed file a name through this call, linking /proc/self/fd/<n> with
// AT_SYMLINK_FOLLOW.
int SystemCalls::LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    return ::linkat(fromFolder, from, toFolder, to, flags);
}

int SystemCalls::Unlink(const char* path) { return ::unlink(path); }

int SystemCalls::Stat(const char* path, struct stat* status) { return ::stat(path, status); }

// Unlike Stat, this describes a symbolic link itself, so a link is not taken for the file it
// points to.
int SystemCalls::Lstat(const char* path, struct stat* status) { return ::lstat(path, status); }

int SystemCalls::Fstat(int fd, struct stat* status) { return ::fstat(fd, status); }

int SystemCalls::Fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int SystemCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int SystemCalls::Flock(int fd, int operation) { return ::flock(fd, operation); }

int SystemCalls::Ftruncate(int fd, off_t size) { return ::ftruncate(fd, size); }

int SystemCalls::Access(const char* path, int mode) { return ::access(path, mode); }

int SystemCalls::FaccessAt(int folder, const char* path, int mode, int flags)
{
    return ::faccessat(folder, path, mode, flags);
}

}  // namespace zef
