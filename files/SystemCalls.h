#pragma once

// The file layer's calls into the operating system, all through one table: the real calls unless
// a test puts a table of its own in place for its scope (ScopedSystemCalls), to make any call
// fail at the moment it chooses and see what that failure leaves behind. Nothing in the file
// layer calls the system's file functions past this table.

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace zef {

// Each member makes the system call of its name, with the system's own arguments, results and
// error reporting (errno on POSIX, GetLastError on Windows).
class SystemCalls {
public:
    SystemCalls() = default;
    virtual ~SystemCalls() = default;
    SystemCalls(const SystemCalls&) = delete;
    SystemCalls& operator=(const SystemCalls&) = delete;

#ifdef _WIN32
    virtual HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD share, DWORD disposition, DWORD flags);
    virtual BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read);
    virtual BOOL WriteFile(HANDLE file, const void* bytes, DWORD size, DWORD* written);
    virtual BOOL FlushFileBuffers(HANDLE file);
    virtual BOOL CloseHandle(HANDLE file);
    virtual BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags);
    virtual BOOL DeleteFileW(LPCWSTR name);
    virtual DWORD GetFileAttributesW(LPCWSTR name);
    virtual DWORD GetFileType(HANDLE file);
    virtual BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
#else
    virtual int Open(const char* path, int flags, mode_t mode = 0);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* bytes, size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    virtual int Unlink(const char* path);
    virtual int Stat(const char* path, struct stat* status);
    virtual int Lstat(const char* path, struct stat* status);
    virtual int Fstat(int fd, struct stat* status);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Flock(int fd, int operation);
    virtual int Ftruncate(int fd, off_t size);
    virtual int Access(const char* path, int mode);
    virtual int FaccessAt(int folder, const char* path, int mode, int flags);
#endif
};

// The table in use.
SystemCalls& Calls();

// Puts `calls` in place of the table in use for the object's lifetime, then puts the previous
// one back. For tests; one thread.
class ScopedSystemCalls {
public:
    explicit ScopedSystemCalls(SystemCalls& calls);
    ~ScopedSystemCalls();
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

private:
    SystemCalls* previous_;
};

}  // namespace zef
