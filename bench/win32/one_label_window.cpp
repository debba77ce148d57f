// The peer of zef.exe's first paint: a window of the same outer size with one label on it, the
// least a Win32 window program does before its first paint.

#include "bench/win32/PeerWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    HWND window = zef::bench::CreatePeerWindow(instance, L"One label");
    CreateWindowExW(0, L"STATIC", L"One label", WS_CHILD | WS_VISIBLE, 20, 10, 200, 17, window, nullptr, instance,
                    nullptr);
    return zef::bench::ShowAndRun(window, show);
}
