#include <windows.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "files/AtomicFile.h"
#include "files/OwnedFile.h"
#include "files/SystemCalls.h"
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

// A new file beside `target`, open for writing, whose name is put in `name`; not open when it
// cannot be created, with the error number in `failure`.
OwnedFile CreateTemporaryFile(const std::filesystem::path& target, std::filesystem::path& name, int& failure)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = NextTemporaryName(target);
        OwnedFile file(Calls().CreateFileW(name.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL));
        if (file.IsOpen())
            return file;
        failure = LastErrorNumber();
        if (failure != EEXIST)
            break;
    }
    name.clear();
    return OwnedFile();
}

// Writes all of `bytes` to `file`: 0, or the error number.
int WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!Calls().WriteFile(file, bytes.data(), chunk, &written))
            return LastErrorNumber();
        bytes.remove_prefix(written);
    }
    return 0;
}

// Whether `target` may be written, and whether it is there now: 0, or the error number. Only a
// file on a disk is written: a folder gives EISDIR, a device (NUL, CON, a port) ENXIO. A
// read-only file is not replaced, as the user could not write it in place either.
int CheckWritePlace(const std::filesystem::path& target, bool& exists)
{
    exists = false;
    const DWORD attributes = Calls().GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD failure = ::GetLastError();
        return failure == ERROR_FILE_NOT_FOUND ? 0 : ErrorNumberOf(failure);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EISDIR;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return EACCES;
    // Opened without asking for its content, only to see what it is.
    OwnedFile file(Calls().CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
    if (!file.IsOpen())
        return LastErrorNumber();
    ::SetLastError(NO_ERROR);
    const DWORD type = Calls().GetFileType(file.Get());
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR)
        return LastErrorNumber();
    if (const int error = file.Close())
        return error;
    if (type != FILE_TYPE_DISK)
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
    OwnedFile file = CreateTemporaryFile(target, name, failure);
    if (!file.IsOpen())
        return failure;
    failure = WriteAll(file.Get(), bytes);
    if (failure == 0 && !Calls().FlushFileBuffers(file.Get()))
        failure = LastErrorNumber();
    const int closed = file.Close();
    if (failure == 0)
        failure = closed;
    if (failure == 0 &&
        !Calls().MoveFileExW(name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = LastErrorNumber();
    if (failure != 0)
        Calls().DeleteFileW(name.c_str());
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
    OwnedFile probe = CreateTemporaryFile(folder / L"zef-probe", name, failure);
    if (!probe.IsOpen())
        return false;
    probe.Close();
    Calls().DeleteFileW(name.c_str());
    return true;
}

}  // namespace zef
