#pragma once

// The menu items "Открыть…" and "Сохранить как…" of zef.exe, with the Windows file dialogs they
// ask through, and how zef.exe reads its command line: "/ih", or the zef.ft to open. The window's
// own handlers of the two items are in InputsFileMenu.cpp beside them.

#include <windows.h>

#include <filesystem>
#include <optional>

#include "session/InputsFileSession.h"

namespace zef::win32 {

// What zef.exe's command line (without the program name) asks for: the program's information
// when its first argument is exactly "/ih"; else the window, on the zef.ft the first argument
// names (quoted where it holds blanks), or on the user's own file when there is none.
struct ProgramRequest {
    bool info = false;
    std::filesystem::path inputsFile;
};
ProgramRequest ReadCommandLine(const wchar_t* commandLine);

// Appends the two items to the menu bar, after the program's own.
void AppendInputsFileItems(HMENU bar);

// Where the menu bar's items need a second row (the window is narrow), the window grows by that
// row, so that its client area keeps the height the one-row bar leaves under an outer height of
// `outerHeight` pixels: the result pages keep their bottom edge.
void KeepClientAreaUnderMenu(HWND window, int outerHeight);

// The item that a key of `message` presses, the desktop's usual keys: Ctrl+O "Открыть…",
// Ctrl+Shift+S "Сохранить как…"; 0 for none.
int InputsFileShortcut(const MSG& message);

// The system's Open or Save As dialog, modal over `owner`, showing the files "*.ft", starting at
// the window's named file `current` (the system's choice of folder while there is none); a name
// typed without a suffix gets ".ft". Nothing when the user cancels.
std::optional<std::filesystem::path> AskWithFileDialog(HWND owner, InputsFileQuestion question,
                                                       const std::filesystem::path& current);

}  // namespace zef::win32
