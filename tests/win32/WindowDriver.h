#pragma once

// Drives the real main window in-process as a user drives it: keystrokes into the focused
// control, clicks on buttons, tabs and arrows, and reads the controls' texts back.

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "win32/MainWindow.h"
#include "win32/Wide.h"

namespace zef::test {

// Delivers what is posted or timed to the window (a report run's steps, a posted command).
inline void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

inline std::string TextOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return win32::Utf8(text);
}

// A key pressed and let go in `control`, which has the focus.
inline void PressKey(HWND control, WPARAM key)
{
    SetFocus(control);
    SendMessageW(control, WM_KEYDOWN, key, 1);
    SendMessageW(control, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

// The text typed into an edit box after selecting everything in it, character by character.
inline void TypeInto(HWND edit, const std::string& text)
{
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (wchar_t character : win32::Wide(text))
        SendMessageW(edit, WM_CHAR, character, 1);
}

inline void Backspace(HWND edit)
{
    SetFocus(edit);
    SendMessageW(edit, WM_CHAR, VK_BACK, 1);
}

// A left click at (x, y) of the control's client area.
inline void ClickAt(HWND control, int x, int y)
{
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Pump();
}

inline void Click(HWND button)
{
    SendMessageW(button, BM_CLICK, 0, 0);
    Pump();
}

// The entry at `position` of a drop-down list chosen with the keyboard: Home, then Down.
inline void ChooseInList(HWND list, int position)
{
    PressKey(list, VK_HOME);
    for (int step = 0; step < position; ++step)
        PressKey(list, VK_DOWN);
}

inline void ClickTab(HWND tabs, int index)
{
    RECT item{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    ClickAt(tabs, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
}

// A click on the right (raising) or left (lowering) arrow of a horizontal up-down control.
inline void ClickArrow(HWND selector, bool raise)
{
    RECT area{};
    GetClientRect(selector, &area);
    ClickAt(selector, raise ? area.right * 3 / 4 : area.right / 4, area.bottom / 2);
}

}  // namespace zef::test
