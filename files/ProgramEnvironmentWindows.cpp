#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "files/ProgramEnvironment.h"

namespace zef {

void UseUtf8StandardStreams()
{
    ::SetConsoleOutputCP(CP_UTF8);
    // Text mode would turn each "\n" into "\r\n" and stop reading standard input at a Ctrl+Z.
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

std::filesystem::path RunningProgramFolder(const char* argv0)
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            break;
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
    std::error_code error;
    return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace zef
