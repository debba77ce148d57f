/*
 * Draws owner-drawn buttons and keeps track of whether the pointer is over each one. FollowPointer
 * subclasses a button so that its mouse moves set a window property and its leave notification
 * removes that property, and each change makes the button redraw. DrawButton is called from
 * WM_DRAWITEM and reads the property through PointerOver to decide on the raised edge. The
 * property is the only state that the two parts share.
 */
#include "win32/OwnerDrawnButtons.h"

#include <commctrl.h>

#include <string>

namespace zef::win32 {
namespace {

constexpr wchar_t kPointerOver[] = L"ZefPointerOver";

// Only the property's presence matters. It is stored as 1 so that GetPropW returns non-null for
// it.
void SetPointerOver(HWND button, bool over)
{
    if (over)
        SetPropW(button, kPointerOver, reinterpret_cast<HANDLE>(1));
    else
        RemovePropW(button, kPointerOver);
    InvalidateRect(button, nullptr, FALSE);
}

LRESULT CALLBACK PointerProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_MOUSEMOVE:
        // TrackMouseEvent sends one WM_MOUSELEAVE per request, so it is armed when the pointer
        // first comes over the button, and armed again on the first move after a leave.
        if (!PointerOver(button)) {
            TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
            TrackMouseEvent(&leave);
            SetPointerOver(button, true);
        }
        break;
    case WM_MOUSELEAVE:
        SetPointerOver(button, false);
        break;
    // The property and the subclass are removed before the button is gone, so neither outlives the
    // window.
    case WM_NCDESTROY:
        RemovePropW(button, kPointerOver);
        RemoveWindowSubclass(button, PointerProcedure, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace

void DrawButton(const DRAWITEMSTRUCT& item, const ButtonLook& look)
{
    HDC dc = item.hDC;
    RECT area = item.rcItem;
    // Brushes are created and deleted on each paint, so the draw owns no GDI objects between
    // calls.
    HBRUSH face = CreateSolidBrush(look.face);
    FillRect(dc, &area, face);
    DeleteObject(face);

    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    if (pressed) {
        DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT);
    } else if (look.raisedUnderPointer && PointerOver(item.hwndItem)) {
        DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
    } else if (look.outline) {
        HBRUSH outline = CreateSolidBrush(*look.outline);
        FrameRect(dc, &area, outline);
        DeleteObject(outline);
    }

    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(item.hwndItem)) + 1, L'\0');
    caption.resize(
        static_cast<std::size_t>(GetWindowTextW(item.hwndItem, caption.data(), static_cast<int>(caption.size()))));
    RECT text = area;
    if (pressed)
        OffsetRect(&text, 1, 1);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look.caption);
    // The button's own font, read with WM_GETFONT, is selected for the caption, and the previous
    // font is put back afterwards.
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);

    // The focus is shown while the keyboard has brought it (Windows hides the rectangle after a click).
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = area;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
}

void FollowPointer(HWND button) { SetWindowSubclass(button, PointerProcedure, 0, 0); }

bool PointerOver(HWND button) { return GetPropW(button, kPointerOver) != nullptr; }

}  // namespace zef::win32
