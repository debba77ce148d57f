/*
 * Hides the window and, when it has an owner, brings that owner forward.
 */
#include "win32/HideOwnedWindow.h"

namespace zef::win32 {

void HideOwnedWindow(HWND window)
{
    ShowWindow(window, SW_HIDE);
    if (HWND owner = GetWindow(window, GW_OWNER))
        SetForegroundWindow(owner);
}

}  // namespace zef::win32
