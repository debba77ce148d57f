#pragma once

// What zef.exe's two peers in the first-paint benchmark share, so that they differ only in their
// controls: a white top-level window of zef.exe's outer size whose closing ends the program, and
// the message loop that paints it.

#include <windows.h>

#include "win32/WindowLayout.h"

namespace zef::bench {

inline LRESULT CALLBACK PeerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The top-level window, titled `title`, with zef.exe's frame and `extraStyle`.
inline HWND CreatePeerWindow(HINSTANCE instance, const wchar_t* title, DWORD extraStyle = 0)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = PeerWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"PeerWindow";
    RegisterClassExW(&windowClass);
    return CreateWindowExW(
        0, windowClass.lpszClassName, title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | extraStyle, 0,
        0, win32::layout::kOuterWidth, win32::layout::kOuterHeight, nullptr, nullptr, instance, nullptr);
}

// Shows `window` and runs the message loop until it is closed.
inline int ShowAndRun(HWND window, int show)
{
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace zef::bench
