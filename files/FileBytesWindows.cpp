#include <windows.h>

#include <cerrno>

#include "files/FileBytesSystem.h"
#include "files/WindowsErrors.h"

namespace zef {

// A folder is told apart first, as opening one fails with "access denied", which would hide what
// it is.
OwnedFile OpenForReading(const std::filesystem::path& file, int& failure)
{
    const DWORD attributes = Calls().GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        failure = LastErrorNumber();
        return OwnedFile();
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        failure = EISDIR;
        return OwnedFile();
    }
    OwnedFile opened(Calls().CreateFileW(file.c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL));
    if (!opened.IsOpen())
        failure = LastErrorNumber();
    return opened;
}

// Only a file on a disk is content: a console, a pipe or a device such as NUL is not.
int CheckReadable(NativeFile file, std::uint64_t& size)
{
    ::SetLastError(NO_ERROR);
    const DWORD type = Calls().GetFileType(file);
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR)
        return LastErrorNumber();
    if (type != FILE_TYPE_DISK)
        return ENXIO;
    LARGE_INTEGER length{};
    if (!Calls().GetFileSizeEx(file, &length))
        return LastErrorNumber();
    size = static_cast<std::uint64_t>(length.QuadPart);
    return 0;
}

int ReadSome(NativeFile file, char* buffer, std::size_t size, std::size_t& count)
{
    DWORD read = 0;
    if (!Calls().ReadFile(file, buffer, static_cast<DWORD>(size), &read))
        return LastErrorNumber();
    count = read;
    return 0;
}

}  // namespace zef
