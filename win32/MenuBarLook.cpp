/*
 * Draws a menu bar's top-level captions itself, in the window's font and with a blue highlight.
 * Take runs first: it turns every bar item into an owner-drawn one and stores its caption, with
 * the item's data holding that caption's index in captions_. The window then passes its measure
 * and draw messages to Measure and Draw. These return false for anything that is not one of those
 * items, so the caller can handle it elsewhere.
 */
#include "win32/MenuBarLook.h"

namespace zef::win32 {
namespace {

constexpr COLORREF kLightBlue = RGB(166, 202, 240);
// Light blue with 150 taken from each channel, none below 0.
constexpr COLORREF kDarkBlue = RGB(16, 52, 90);
constexpr int kCaptionMargin = 6;  // on each side of a caption, at 96 DPI

// Light blue taken 90 % of the way towards white.
COLORREF CaptionShadow()
{
    // Integer arithmetic: 166, 202, 240 become 246, 249, 253; for example, 166 + 89 * 9 / 10 =
    // 246.
    const auto towardsWhite = [](int channel) { return channel + (255 - channel) * 9 / 10; };
    return RGB(towardsWhite(GetRValue(kLightBlue)), towardsWhite(GetGValue(kLightBlue)),
               towardsWhite(GetBValue(kLightBlue)));
}

// TRIVERTEX channels are 16-bit, so each 8-bit channel moves to the high byte (166 becomes 42496);
// alpha stays 0.
TRIVERTEX Corner(LONG x, LONG y, COLORREF colour)
{
    return {x,
            y,
            static_cast<COLOR16>(GetRValue(colour) << 8),
            static_cast<COLOR16>(GetGValue(colour) << 8),
            static_cast<COLOR16>(GetBValue(colour) << 8),
            0};
}

}  // namespace

void MenuBarLook::Take(HMENU bar, HFONT font)
{
    font_ = font;
    const int count = GetMenuItemCount(bar);
    for (int position = 0; position < count; ++position) {
        wchar_t caption[256] = {};
        // The caption is kept because DrawTextW needs it once the item is owner-drawn; text beyond
        // 255 characters is cut off.
        GetMenuStringW(bar, static_cast<UINT>(position), caption, 256, MF_BYPOSITION);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_DATA;
        item.fType = MFT_OWNERDRAW;
        // Set before the emplace_back, so the index points at the caption added next.
        item.dwItemData = captions_.size();
        captions_.emplace_back(caption);
        SetMenuItemInfoW(bar, static_cast<UINT>(position), TRUE, &item);
    }
    // The bar beyond its items on the button face too.
    MENUINFO look{};
    look.cbSize = sizeof look;
    look.fMask = MIM_BACKGROUND;
    look.hbrBack = GetSysColorBrush(COLOR_BTNFACE);
    SetMenuInfo(bar, &look);
}

bool MenuBarLook::Measure(MEASUREITEMSTRUCT& item) const
{
    // An itemData past the end of captions_ means an item this class did not take.
    if (item.CtlType != ODT_MENU || item.itemData >= captions_.size())
        return false;
    const std::wstring& caption = captions_[item.itemData];
    HDC screen = GetDC(nullptr);
    HGDIOBJ oldFont = SelectObject(screen, font_);
    SIZE size{};
    GetTextExtentPoint32W(screen, caption.c_str(), static_cast<int>(caption.size()), &size);
    // The margin follows the screen's DPI: at 144 DPI it becomes 9 pixels on each side.
    const int margin = MulDiv(kCaptionMargin, GetDeviceCaps(screen, LOGPIXELSX), 96);
    SelectObject(screen, oldFont);
    ReleaseDC(nullptr, screen);
    item.itemWidth = static_cast<UINT>(size.cx + 2 * margin);
    item.itemHeight = static_cast<UINT>(size.cy);
    return true;
}

bool MenuBarLook::Draw(const DRAWITEMSTRUCT& item) const
{
    if (item.CtlType != ODT_MENU || item.itemData >= captions_.size())
        return false;
    const std::wstring& caption = captions_[item.itemData];
    HDC dc = item.hDC;
    RECT area = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool highlighted = pressed || (item.itemState & ODS_HOTLIGHT) != 0;
    const UINT flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    HGDIOBJ oldFont = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    if (highlighted) {
        // Light blue at the top under the pointer, at the bottom while pressed.
        const COLORREF top = pressed ? GetSysColor(COLOR_INACTIVECAPTIONTEXT) : kLightBlue;
        const COLORREF bottom = pressed ? kLightBlue : GetSysColor(COLOR_INACTIVECAPTIONTEXT);
        TRIVERTEX ends[2] = {Corner(area.left, area.top, top), Corner(area.right, area.bottom, bottom)};
        GRADIENT_RECT rect{0, 1};
        GdiGradientFill(dc, ends, 2, &rect, 1, GRADIENT_FILL_RECT_V);
        HBRUSH frame = CreateSolidBrush(kDarkBlue);
        FrameRect(dc, &area, frame);
        DeleteObject(frame);
        RECT shadow = area;
        // The pale shadow goes one pixel down and right first, so the black caption drawn next
        // lies on top of it.
        OffsetRect(&shadow, 1, 1);
        SetTextColor(dc, CaptionShadow());
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &shadow, flags);
    } else {
        // Without this fill, a caption that loses its highlight would keep the old gradient.
        FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    }
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area, flags);
    // The font is restored because the DC belongs to the menu.
    SelectObject(dc, oldFont);
    return true;
}

}  // namespace zef::win32
