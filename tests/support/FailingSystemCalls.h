#pragma once

// A table of the file layer's system calls that makes each call as the real one does, records it
// by name, and makes the call of the test's choice fail (or end the process, as a kill would),
// so that a test sees what a failure at that very call leaves behind. Put in place for a scope
// with ScopedSystemCalls.

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "files/SystemCalls.h"

namespace zef::test {

class FailingSystemCalls : public SystemCalls {
public:
    // The call that fails, counted from 1 over all calls; 0 for none.
    std::size_t failAt = 0;
    // Or the first call of this name (such as "write") fails.
    std::string failFirst;
#ifdef _WIN32
    DWORD error = ERROR_WRITE_FAULT;  // what the failing call reports; the file layer tells it as EIO
#else
    int error = EIO;
    // The call at which the process ends at once, as if killed; 0 for none.
    std::size_t killAt = 0;
    // A file system without unnamed temporary files: O_TMPFILE is refused (a call not counted).
    bool noUnnamedFiles = false;
    // A folder that takes no new files from this user: creating one is refused with EACCES (a
    // call not counted), so that a file this user may write is written in place.
    bool noNewFiles = false;
#endif
    // At most this many bytes per write, as a disk or pipe may take them.
    std::size_t writeSize = std::numeric_limits<std::size_t>::max();
    // The names of the calls made, in order.
    std::vector<std::string> calls;

    // Whether the chosen call came, and failed.
    bool Failed() const { return failAt != 0 && calls.size() >= failAt; }

#ifdef _WIN32
    static constexpr const char* kWrite = "WriteFile";
#else
    static constexpr const char* kWrite = "write";
#endif

#ifdef _WIN32
    HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD share, DWORD disposition, DWORD flags) override
    {
        return Fails("CreateFileW") ? INVALID_HANDLE_VALUE
                                    : SystemCalls::CreateFileW(name, access, share, disposition, flags);
    }
    BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read) override
    {
        return !Fails("ReadFile") && SystemCalls::ReadFile(file, buffer, size, read);
    }
    BOOL WriteFile(HANDLE file, const void* bytes, DWORD size, DWORD* written) override
    {
        const DWORD most = writeSize < size ? static_cast<DWORD>(writeSize) : size;
        return !Fails("WriteFile") && SystemCalls::WriteFile(file, bytes, most, written);
    }
    BOOL FlushFileBuffers(HANDLE file) override
    {
        return !Fails("FlushFileBuffers") && SystemCalls::FlushFileBuffers(file);
    }
    // The handle is gone even when closing it reports a failure.
    BOOL CloseHandle(HANDLE file) override
    {
        const bool fails = Fails("CloseHandle");
        const BOOL closed = SystemCalls::CloseHandle(file);
        if (fails)
            ::SetLastError(error);
        return !fails && closed;
    }
    BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) override
    {
        return !Fails("MoveFileExW") && SystemCalls::MoveFileExW(from, to, flags);
    }
    BOOL DeleteFileW(LPCWSTR name) override { return !Fails("DeleteFileW") && SystemCalls::DeleteFileW(name); }
    DWORD GetFileAttributesW(LPCWSTR name) override
    {
        return Fails("GetFileAttributesW") ? INVALID_FILE_ATTRIBUTES : SystemCalls::GetFileAttributesW(name);
    }
    DWORD GetFileType(HANDLE file) override
    {
        return Fails("GetFileType") ? FILE_TYPE_UNKNOWN : SystemCalls::GetFileType(file);
    }
    BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size) override
    {
        return !Fails("GetFileSizeEx") && SystemCalls::GetFileSizeEx(file, size);
    }
#else
    int Open(const char* path, int flags, mode_t mode) override
    {
        if (noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
            errno = EOPNOTSUPP;
            return -1;
        }
        if (noNewFiles && ((flags & O_TMPFILE) == O_TMPFILE || (flags & O_CREAT) != 0)) {
            errno = EACCES;
            return -1;
        }
        return Fails("open") ? -1 : SystemCalls::Open(path, flags, mode);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override
    {
        return Fails("read") ? -1 : SystemCalls::Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* bytes, size_t size) override
    {
        return Fails("write") ? -1 : SystemCalls::Write(fd, bytes, writeSize < size ? writeSize : size);
    }
    int Fsync(int fd) override { return Fails("fsync") ? -1 : SystemCalls::Fsync(fd); }
    // The descriptor is gone even when closing it reports a failure, as on Linux.
    int Close(int fd) override
    {
        const bool fails = Fails("close");
        const int closed = SystemCalls::Close(fd);
        if (fails)
            errno = error;
        return fails ? -1 : closed;
    }
    int Rename(const char* from, const char* to) override
    {
        return Fails("rename") ? -1 : SystemCalls::Rename(from, to);
    }
    int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags) override
    {
        return Fails("linkat") ? -1 : SystemCalls::LinkAt(fromFolder, from, toFolder, to, flags);
    }
    int Unlink(const char* path) override { return Fails("unlink") ? -1 : SystemCalls::Unlink(path); }
    int Stat(const char* path, struct stat* status) override
    {
        return Fails("stat") ? -1 : SystemCalls::Stat(path, status);
    }
    int Lstat(const char* path, struct stat* status) override
    {
        return Fails("lstat") ? -1 : SystemCalls::Lstat(path, status);
    }
    int Fstat(int fd, struct stat* status) override { return Fails("fstat") ? -1 : SystemCalls::Fstat(fd, status); }
    int Fchown(int fd, uid_t owner, gid_t group) override
    {
        return Fails("fchown") ? -1 : SystemCalls::Fchown(fd, owner, group);
    }
    int Fchmod(int fd, mode_t mode) override { return Fails("fchmod") ? -1 : SystemCalls::Fchmod(fd, mode); }
    int Flock(int fd, int operation) override { return Fails("flock") ? -1 : SystemCalls::Flock(fd, operation); }
    int Ftruncate(int fd, off_t size) override { return Fails("ftruncate") ? -1 : SystemCalls::Ftruncate(fd, size); }
    int Access(const char* path, int mode) override { return Fails("access") ? -1 : SystemCalls::Access(path, mode); }
    int FaccessAt(int folder, const char* path, int mode, int flags) override
    {
        return Fails("faccessat") ? -1 : SystemCalls::FaccessAt(folder, path, mode, flags);
    }
#endif

private:
    // Records the call `name`; true when it is the one to fail, with the error set as the system
    // sets it.
    bool Fails(const char* name)
    {
        calls.emplace_back(name);
#ifndef _WIN32
        if (calls.size() == killAt)
            ::raise(SIGKILL);
#endif
        if (!failFirst.empty() && failFirst == name && failAt == 0)
            failAt = calls.size();
        if (calls.size() != failAt)
            return false;
#ifdef _WIN32
        ::SetLastError(error);
#else
        errno = error;
#endif
        return true;
    }
};

}  // namespace zef::test
