#pragma once

#include <windows.h>

namespace zef::win32 {

// A function of one of Windows' own libraries, which is loaded from the system folder when it is
// first asked for instead of at the program's start: the shell's and the common dialogs' libraries
// take long to load and serve only a click (a file dialog, a document or address to open). Null
// where the library or the function cannot be had. The library stays loaded.
template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr)
        return nullptr;
    // Through a generic function pointer, as GetProcAddress answers for any function's type.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace zef::win32
