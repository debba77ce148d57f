#pragma once

#include <utility>

#include "files/SystemCalls.h"

#ifdef _WIN32
#include "files/WindowsErrors.h"
#else
#include <cerrno>
#endif

namespace zef {

// An open file as the system names it: a descriptor on POSIX, a handle on Windows.
#ifdef _WIN32
using NativeFile = HANDLE;
#else
using NativeFile = int;
#endif

// Owns an open file and closes it once: by Close(), which says whether the close failed, or else
// by the destructor, where a failure can no longer change anything (a file that was only read).
class OwnedFile {
public:
    OwnedFile() = default;
    explicit OwnedFile(NativeFile file) : file_(file) {}
    ~OwnedFile() { Close(); }
    OwnedFile(OwnedFile&& other) noexcept : file_(std::exchange(other.file_, None())) {}
    OwnedFile& operator=(OwnedFile&& other) noexcept
    {
        if (this != &other) {
            Close();
            file_ = std::exchange(other.file_, None());
        }
        return *this;
    }
    OwnedFile(const OwnedFile&) = delete;
    OwnedFile& operator=(const OwnedFile&) = delete;

    bool IsOpen() const { return file_ != None(); }
    NativeFile Get() const { return file_; }

    // Closes the file now: 0, or the error number of a failed close, which some file systems
    // (network drives, quotas) use to report a failed write. The file is closed either way.
    int Close()
    {
        if (!IsOpen())
            return 0;
        const NativeFile file = std::exchange(file_, None());
#ifdef _WIN32
        return Calls().CloseHandle(file) ? 0 : LastErrorNumber();
#else
        return Calls().Close(file) == 0 ? 0 : errno;
#endif
    }

private:
#ifdef _WIN32
    static NativeFile None() { return INVALID_HANDLE_VALUE; }
#else
    static constexpr NativeFile None() { return -1; }
#endif

    NativeFile file_ = None();
};

}  // namespace zef
