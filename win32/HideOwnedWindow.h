#pragma once

#include <windows.h>

namespace zef::win32 {

// Closing one of the main window's small windows (a help window, the room volume window): it is
// hidden, never destroyed, and its owner comes to the front again.
void HideOwnedWindow(HWND window);

}  // namespace zef::win32
