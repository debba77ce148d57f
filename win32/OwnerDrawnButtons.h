#pragma once

#include <windows.h>

#include <optional>

namespace zef::win32 {

// How a button that the window draws itself looks: its face and caption colours, the 1-pixel
// outline it shows at rest (none: the face alone, a flat button) and whether a raised edge shows
// while the pointer is over it. Pressed, every such button shows a sunken edge with its caption
// 1 pixel lower right; with the keyboard's focus, a focus rectangle inside its edge.
struct ButtonLook {
    COLORREF face;
    COLORREF caption;
    std::optional<COLORREF> outline;
    bool raisedUnderPointer;
};

// Draws the button of `item` (a WM_DRAWITEM of a BS_OWNERDRAW button) in `look`.
void DrawButton(const DRAWITEMSTRUCT& item, const ButtonLook& look);

// Makes `button` follow the pointer: redrawn as the pointer comes over it and as it leaves.
void FollowPointer(HWND button);
bool PointerOver(HWND button);

}  // namespace zef::win32
