#include <windows.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "files/AtomicFile.h"
#include "files/WindowsErrors.h"

namespace zef {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    const std::filesystem::path parent = target.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// The next temporary name of this process beside `target`: ".<name>.<process id>-<n>.tmp".
std::filesystem::path NextTemporaryName(const std::filesystem::path& target)
{
    static unsigned counter = 0;
    std::wstring name = L"." + target.filename().wstring() + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                        std::to_wstring(counter++) + L".tmp";
    return FolderOf(target) / name;
}

// A new file beside `target`, open for writing, whose name is put in `name`; its handle, or
// INVALID_HANDLE_VALUE with the error number in `failure`.
HANDLE CreateTemporaryFile(const std::filesystem::path& target, std::filesystem::path& name, int& failure)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = NextTemporaryName(target);
        const HANDLE handle =
            ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            return handle;
        failure = LastErrorNumber();
        if (failure != EEXIST)
            break;
    }
    name.clear();
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr))
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Whether `target` may be written, and whether it is there now: 0, or the error number. Only a
// file on a disk is written: a folder gives EISDIR, a device (NUL, CON, a port) ENXIO. A
// read-only file is not replaced, as the user could not write it in place either.
int CheckWritePlace(const std::filesystem::path& target, bool& exists)
{
    exists = false;
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD failure = ::GetLastError();
        return failure == ERROR_FILE_NOT_FOUND ? 0 : ErrorNumberOf(failure);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EISDIR;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return EACCES;
    // Opened without asking for its content, only to see what it is.
    const HANDLE handle = ::CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return LastErrorNumber();
    const bool onDisk = ::GetFileType(handle) == FILE_TYPE_DISK;
    ::CloseHandle(handle);
    if (!onDisk)
        return ENXIO;
    exists = true;
    return 0;
}

// Writes a new file beside `target`, flushes it to the disk and moves it over `target` in one
// step; the temporary file is removed whatever fails. 0, or the error number.
int ReplaceWithNewFile(const std::filesystem::path& target, std::string_view bytes)
{
    std::filesystem::path name;
    int failure = 0;
    const HANDLE handle = CreateTemporaryFile(target, name, failure);
    if (handle == INVALID_HANDLE_VALUE)
        return failure;
    if (!WriteAll(handle, bytes) || !::FlushFileBuffers(handle))
        failure = LastErrorNumber();
    ::CloseHandle(handle);
    if (failure == 0 &&
        !::MoveFileExW(name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = LastErrorNumber();
    if (failure != 0)
        ::DeleteFileW(name.c_str());
    return failure;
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
    bool exists = false;
    if (const int code = CheckWritePlace(target, exists))
        return Fail(error, code);
    const int code = ReplaceWithNewFile(target, bytes);
    return code == 0 || Fail(error, code);
}

bool CanWriteFile(const std::filesystem::path& target)
{
    bool exists = false;
    return CheckWritePlace(target, exists) == 0 && (exists || CanCreateFilesIn(FolderOf(target)));
}

bool CanCreateFilesIn(const std::filesystem::path& folder)
{
    std::filesystem::path name;
    int failure = 0;
    const HANDLE probe = CreateTemporaryFile(folder / L"zef-probe", name, failure);
    if (probe == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(probe);
    ::DeleteFileW(name.c_str());
    return true;
}

}  // namespace zef
