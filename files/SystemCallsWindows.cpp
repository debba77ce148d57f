/*
 * The real Windows table: each member calls the Win32 function of its name, fills in the arguments
 * the file layer never varies, and leaves GetLastError as that call set it.
 */
#include <windows.h>

#include "files/SystemCalls.h"

namespace zef {

// With no security attributes, child processes do not inherit the handle, and no template file is
// used.
HANDLE SystemCalls::CreateFileW(LPCWSTR name, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    return ::CreateFileW(name, access, share, nullptr, disposition, flags, nullptr);
}

// No OVERLAPPED structure is passed, so the read is synchronous and returns once the bytes are in.
BOOL SystemCalls::ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read)
{
    return ::ReadFile(file, buffer, size, read, nullptr);
}

BOOL SystemCalls::WriteFile(HANDLE file, const void* bytes, DWORD size, DWORD* written)
{
    return ::WriteFile(file, bytes, size, written, nullptr);
}

BOOL SystemCalls::FlushFileBuffers(HANDLE file) { return ::FlushFileBuffers(file); }

BOOL SystemCalls::CloseHandle(HANDLE file) { return ::CloseHandle(file); }

BOOL SystemCalls::MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) { return ::MoveFileExW(from, to, flags); }

BOOL SystemCalls::DeleteFileW(LPCWSTR name) { return ::DeleteFileW(name); }

DWORD SystemCalls::GetFileAttributesW(LPCWSTR name) { return ::GetFileAttributesW(name); }

DWORD SystemCalls::GetFileType(HANDLE file) { return ::GetFileType(file); }

BOOL SystemCalls::GetFileSizeEx(HANDLE file, LARGE_INTEGER* size) { return ::GetFileSizeEx(file, size); }

}  // namespace zef
