/*
 * Shows one built-in text in a window made lazily on the first Show and then only hidden and shown
 * again. The top window keeps `this` in its user data, so the static Procedure can colour the
 * read-only edit box, keep it filling the client area and turn a close into a hide. The subclass
 * on the box turns Escape into WM_CLOSE for the top window. The brush lives as long as the object
 * and is returned for every repaint of the box.
 */
#include "win32/HelpWindow.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>

#include "encoding/Cp1251.h"
#include "resources/BuiltInTexts.h"
#include "texts/UserTexts.h"
#include "win32/HideOwnedWindow.h"
#include "win32/Wide.h"

namespace zef::win32 {
namespace {

constexpr wchar_t kHelpClass[] = L"ZefHelpWindow";
constexpr COLORREF kLightCream = RGB(255, 251, 240);
constexpr COLORREF kNavy = RGB(0, 0, 128);

// The built-in text as the edit box shows it: Windows-1251 decoded, CR LF kept, up to its NUL.
std::wstring BuiltInHelpText(const char* name)
{
    // A name with no built-in text gives an empty box rather than a failure.
    const std::optional<std::string_view> bytes = FindBuiltInText(name);
    if (!bytes)
        return {};
    std::string text = DecodeCp1251(*bytes);
    // Cuts the text at its first NUL, so "ab\0cd" shows as "ab"; without a NUL the whole text
    // stays.
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    return Wide(text);
}

}  // namespace

HelpWindow::HelpWindow(const char* builtInText, int width, int height, bool verticalScroll)
    : builtInText_(builtInText),
      width_(width),
      height_(height),
      verticalScroll_(verticalScroll),
      cream_(CreateSolidBrush(kLightCream))
{
}

// The window goes first, then the brush it paints with.
HelpWindow::~HelpWindow()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
    DeleteObject(cream_);
}

void HelpWindow::Show(HWND owner, HFONT font, int dpi)
{
    if (window_ == nullptr) {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kHelpClass;
        RegisterClassExW(&windowClass);
        const DWORD style = WS_OVERLAPPEDWINDOW;
        // Sizes are given at 96 dpi: a width of 400 at 144 dpi becomes 600; AdjustWindowRect then
        // widens the rectangle by the frame, so the client area keeps that size.
        RECT outer{0, 0, MulDiv(width_, dpi, 96), MulDiv(height_, dpi, 96)};
        AdjustWindowRect(&outer, style, FALSE);
        window_ = CreateWindowExW(0, kHelpClass, Wide(Text(UserText::HelpWindowTitle)).c_str(), style,
                                  MulDiv(35, dpi, 96), MulDiv(105, dpi, 96), outer.right - outer.left,
                                  outer.bottom - outer.top, owner, nullptr, instance, nullptr);
        // Messages sent during creation find no pointer yet and go to DefWindowProc, which is why
        // Procedure checks for null.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        text_ = CreateWindowExW(0, WC_EDITW, BuiltInHelpText(builtInText_).c_str(),
                                WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL |
                                    (verticalScroll_ ? WS_VSCROLL : 0),
                                0, 0, MulDiv(width_, dpi, 96), MulDiv(height_, dpi, 96), window_, nullptr, instance,
                                nullptr);
        SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetWindowSubclass(text_, TextProcedure, 0, 0);
    }
    // Later calls skip the creation and only show a hidden window again; the focus goes to the box
    // so Escape reaches it.
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(text_);
}

LRESULT CALLBACK HelpWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<HelpWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) {
        switch (message) {
        // The box is read-only, so it asks for its colours with WM_CTLCOLORSTATIC; the returned
        // brush paints its background.
        case WM_CTLCOLORSTATIC:  // a read-only edit box
            SetTextColor(reinterpret_cast<HDC>(wParam), kNavy);
            SetBkColor(reinterpret_cast<HDC>(wParam), kLightCream);
            return reinterpret_cast<LRESULT>(self->cream_);
        case WM_SIZE:
            // The low and high words are the client area's new width and height.
            MoveWindow(self->text_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_CLOSE:
            HideOwnedWindow(window);
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Escape closes the window from its text box, which otherwise takes every key.
LRESULT CALLBACK HelpWindow::TextProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        SendMessageW(GetParent(box), WM_CLOSE, 0, 0);
        return 0;
    }
    // The box asks for every key, so dialog key handling leaves Escape to arrive here as
    // WM_KEYDOWN.
    if (message == WM_GETDLGCODE)
        return DefSubclassProc(box, message, wParam, lParam) | DLGC_WANTALLKEYS;
    return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace zef::win32
