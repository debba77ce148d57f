#include <windows.h>

#include <cerrno>
#include <system_error>

#include "files/FileBytes.h"
#include "files/ReadFailure.h"
#include "files/WindowsErrors.h"

namespace zef {
namespace {

// Why `file`, open as `handle`, is not to be read as a file's content: 0 when it is a file on a
// disk, else ENXIO (a console, a pipe, a device such as NUL).
int NotReadableAsContent(HANDLE handle) { return ::GetFileType(handle) == FILE_TYPE_DISK ? 0 : ENXIO; }

// Appends everything `handle` holds to `bytes`; 0, or the error number.
int ReadAll(HANDLE handle, std::string& bytes)
{
    char chunk[65536];
    for (;;) {
        DWORD count = 0;
        if (!::ReadFile(handle, chunk, sizeof chunk, &count, nullptr))
            return LastErrorNumber();
        if (count == 0)
            return 0;
        bytes.append(chunk, count);
    }
}

// Opens `file` for reading; a folder is told apart first, as opening one fails with "access
// denied", which would hide what it is.
HANDLE OpenForReading(const std::filesystem::path& file, int& failure)
{
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        failure = EISDIR;
        return INVALID_HANDLE_VALUE;
    }
    const HANDLE handle =
        ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        failure = LastErrorNumber();
    return handle;
}

}  // namespace

FileRead ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string* reason,
                       std::error_code* error)
{
    bytes.clear();
    int failure = 0;
    const HANDLE handle = OpenForReading(file, failure);
    if (handle == INVALID_HANDLE_VALUE) {
        return TellReadFailure(failure == ENOENT ? FileRead::Missing : FileRead::Failed, failure, SystemText(failure),
                               reason, error);
    }
    failure = NotReadableAsContent(handle);
    const bool notRegular = failure == ENXIO;
    if (failure == 0) {
        LARGE_INTEGER size{};
        if (::GetFileSizeEx(handle, &size))
            bytes.reserve(static_cast<std::size_t>(size.QuadPart));
        failure = ReadAll(handle, bytes);
    }
    ::CloseHandle(handle);
    if (failure == 0)
        return FileRead::Done;
    bytes.clear();
    return TellReadFailure(FileRead::Failed, failure, notRegular ? kNotARegularFileText : SystemText(failure), reason,
                           error);
}

}  // namespace zef
