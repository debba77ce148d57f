/*
 * Builds and runs the room volume tool window. Show creates the window class, the window and its
 * controls on the first call only, and stores this object in GWLP_USERDATA so that the static
 * Procedure can reach it. Each edit in the four fields goes through ShowAsNumberInput into a
 * NumberFieldText, which keeps the field's last accepted text. The button sends those four texts
 * to the calculator, shows the volume in result_ and calls volumeTaken_. The showing_ flag keeps
 * the window's own SetWindowTextW calls from being handled as user edits.
 */
#include "win32/RoomVolumeWindow.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <utility>

#include "texts/UserTexts.h"
#include "win32/HideOwnedWindow.h"
#include "win32/NumberInput.h"
#include "win32/OwnerDrawnButtons.h"
#include "win32/Wide.h"

namespace zef::win32 {
namespace {

constexpr wchar_t kRoomVolumeClass[] = L"ZefRoomVolumeWindow";
// The four fields get ids 10 to 13 in kDimensions order, so an id minus 10 is the index into
// fields_ and texts_. For example, 13 is the equipment volume.
constexpr int kFieldIdBase = 10;
constexpr COLORREF kLightGreen = RGB(192, 220, 192);
constexpr COLORREF kLightBlue = RGB(166, 202, 240);

struct Dimension {
    UserText caption;
    int labelWidth;
    int top;
};

// Within the parameters frame at (15, 15): the labels at 11, the fields at 160.
constexpr Dimension kDimensions[] = {{UserText::WidthCaption, 78, 24},
                                     {UserText::LengthCaption, 69, 52},
                                     {UserText::HeightCaption, 70, 82},
                                     {UserText::EquipmentVolumeCaption, 146, 112}};

}  // namespace

RoomVolumeWindow::RoomVolumeWindow(Calculator& calculator, std::function<void()> volumeTaken)
    : calculator_(calculator),
      volumeTaken_(std::move(volumeTaken)),
      white_(CreateSolidBrush(RGB(255, 255, 255))),
      lightGreen_(CreateSolidBrush(kLightGreen)),
      lightBlue_(CreateSolidBrush(kLightBlue))
{
    // Each text starts at "0", the same text that Show gives each edit control.
    for (NumberFieldText& text : texts_)
        text.Enter("0");
}

RoomVolumeWindow::~RoomVolumeWindow()
{
    // The window is destroyed before the brushes are deleted, because the class background and the
    // colour replies use those brushes.
    if (window_ != nullptr)
        DestroyWindow(window_);
    for (HBRUSH brush : {white_, lightGreen_, lightBlue_})
        DeleteObject(brush);
}

HWND RoomVolumeWindow::Add(const wchar_t* windowClass, const std::wstring& text, DWORD style, int left, int top,
                           int width, int height)
{
    // Positions and sizes are given at 96 DPI and scaled. At 144 DPI, for example, a left of 26
    // becomes MulDiv(26, 144, 96) = 39.
    HWND control = CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, MulDiv(left, dpi_, 96),
                                   MulDiv(top, dpi_, 96), MulDiv(width, dpi_, 96), MulDiv(height, dpi_, 96), window_,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
}

void RoomVolumeWindow::Show(HWND owner, HFONT font, int dpi)
{
    // Only the first call builds the window. Later calls ignore their font and dpi arguments and
    // only show the window again.
    if (window_ == nullptr) {
        font_ = font;
        dpi_ = dpi;
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = white_;
        windowClass.lpszClassName = kRoomVolumeClass;
        RegisterClassExW(&windowClass);
        const DWORD style = WS_CAPTION | WS_SYSMENU;
        // 258 by 256 is the client area at 96 DPI. AdjustWindowRectEx widens it to the outer size
        // that the tool window caption needs.
        RECT outer{0, 0, MulDiv(258, dpi, 96), MulDiv(256, dpi, 96)};
        AdjustWindowRectEx(&outer, style, FALSE, WS_EX_TOOLWINDOW);
        window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT, kRoomVolumeClass,
                                  Wide(Text(UserText::RoomVolumeWindowTitle)).c_str(), style, MulDiv(35, dpi, 96),
                                  MulDiv(105, dpi, 96), outer.right - outer.left, outer.bottom - outer.top, owner,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        // Set after creation, so the messages sent during CreateWindowExW find no object and go to
        // DefWindowProcW.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        for (std::size_t index = 0; index < fields_.size(); ++index) {
            const Dimension& dimension = kDimensions[index];
            // Offsets are inside the frame at 15, so labels stand at 26 (15 + 11) and fields at
            // 175 (15 + 160).
            Add(WC_STATICW, Wide(Text(dimension.caption)), SS_LEFT, 26, 15 + dimension.top, dimension.labelWidth, 17);
            fields_[index] =
                Add(WC_EDITW, L"0", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 175, 15 + dimension.top, 50, 20);
            // The id lets WM_COMMAND and the colour messages recognise the fields.
            SetWindowLongPtrW(fields_[index], GWLP_ID, static_cast<LONG_PTR>(kFieldIdBase + index));
        }
        button_ = Add(WC_BUTTONW, Wide(Text(UserText::RoomVolumeCalculateButton)), WS_TABSTOP | BS_OWNERDRAW, 15, 160,
                      230, 20);
        FollowPointer(button_);
        // With the id IDOK, the button's clicks arrive as the same command that Enter produces
        // through IsDialogMessageW.
        SetWindowLongPtrW(button_, GWLP_ID, IDOK);
        Add(WC_BUTTONW, Wide(Text(UserText::RoomVolumeResultCaption)), BS_GROUPBOX, 15, 190, 230, 50);
        result_ = Add(WC_EDITW, L"0", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 35, 210, 75, 20);
        Add(WC_STATICW, Wide(Text(UserText::CubicMetres)), SS_LEFT, 120, 210, 18, 17);
        Add(WC_BUTTONW, Wide(Text(UserText::RoomParametersCaption)), BS_GROUPBOX, 15, 15, 230, 140);
    }
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(fields_[0]);
}

bool RoomVolumeWindow::TakeDialogKeys(MSG& message)
{
    // Keys are taken only while the window is visible, so a hidden window never handles keys meant
    // for the main window.
    return window_ != nullptr && IsWindowVisible(window_) && IsDialogMessageW(window_, &message);
}

LRESULT CALLBACK RoomVolumeWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<RoomVolumeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // Only EN_CHANGE from ids 10 to 13 counts as an edit. The fields' other notifications fall
        // through and are ignored.
        if (id >= kFieldIdBase && id < kFieldIdBase + 4 && HIWORD(wParam) == EN_CHANGE)
            self->OnFieldChanged(static_cast<std::size_t>(id - kFieldIdBase));
        else if (id == IDOK)
            self->Calculate();
        else if (id == IDCANCEL)
            SendMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        HWND control = reinterpret_cast<HWND>(lParam);
        HDC dc = reinterpret_cast<HDC>(wParam);
        // Fields get light green, the result light blue, and the labels and everything else white.
        // The returned brush paints the control's background, so it must be the brush of the same
        // colour.
        const bool field = GetDlgCtrlID(control) >= kFieldIdBase && GetDlgCtrlID(control) < kFieldIdBase + 4;
        const COLORREF colour = field ? kLightGreen : control == self->result_ ? kLightBlue : RGB(255, 255, 255);
        SetBkColor(dc, colour);
        return reinterpret_cast<LRESULT>(field                      ? self->lightGreen_
                                         : control == self->result_ ? self->lightBlue_
                                                                    : self->white_);
    }
    case WM_DRAWITEM: {
        // Flat: a grey outline on the button face, raised under the pointer.
        const ButtonLook look{GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0), RGB(128, 128, 128), true};
        DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), look);
        return TRUE;
    }
    case WM_CLOSE:
        // Hiding instead of destroying keeps the fields' texts and the result for the next Show.
        HideOwnedWindow(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// As a number field: a typed text is taken as the number text it means, a number or its
// beginning is kept, anything else puts the last number back.
void RoomVolumeWindow::OnFieldChanged(std::size_t index)
{
    // Ignores the EN_CHANGE that the window's own SetWindowTextW calls cause.
    if (showing_)
        return;
    // When the text is refused, the last accepted text is put back, with showing_ set so that the
    // resulting change is not handled again.
    if (texts_[index].Enter(ShowAsNumberInput(fields_[index], showing_)) == NumberEdit::Revert) {
        showing_ = true;
        SetWindowTextW(fields_[index], Wide(texts_[index].Text()).c_str());
        showing_ = false;
    }
}

void RoomVolumeWindow::Calculate()
{
    const std::optional<std::string> volume =
        calculator_.ComputeRoomVolume({texts_[0].Text(), texts_[1].Text(), texts_[2].Text(), texts_[3].Text()});
    // If there is no volume, the result field and the callback are left untouched.
    if (!volume)
        return;
    SetWindowTextW(result_, Wide(*volume).c_str());
    volumeTaken_();
}

}  // namespace zef::win32
