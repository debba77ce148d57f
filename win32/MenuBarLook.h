#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zef::win32 {

// The menu bar drawn by the program: every item on the bar in a bold font with a black caption
// on the button face; the item under the pointer or being pressed gets a dark blue frame, a
// gradient between light blue and the inactive caption text colour (reversed while pressed) and
// a light shadow under its caption. Items are drawn without images.
class MenuBarLook {
public:
    // Takes over the drawing of every item on `bar`, its captions in `font`.
    void Take(HMENU bar, HFONT font);

    // The main window's WM_MEASUREITEM and WM_DRAWITEM of a menu item; false for anything else.
    bool Measure(MEASUREITEMSTRUCT& item) const;
    bool Draw(const DRAWITEMSTRUCT& item) const;

private:
    std::vector<std::wstring> captions_;  // by each item's data
    HFONT font_ = nullptr;
};

}  // namespace zef::win32
