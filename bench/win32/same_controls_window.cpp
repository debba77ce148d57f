// The floor of zef.exe's first paint: the child windows that zef.exe shows at its first paint
// (the source data panel with its lists, labels, fields and button, the three buttons, the
// progress bar's panel, the tab control and the first page's labels and fields), at the window's
// own places, as plain controls with nothing behind them: no calculator, no saved inputs, no
// fonts looked up, no colours, no owner drawing. It asks for the same common controls as
// zef.exe. What zef.exe takes beyond this window is its own work; what this window takes beyond
// the one-label window is what Wine takes for that many windows.

#include <windows.h>

#include <commctrl.h>

#include "bench/win32/PeerWindow.h"
#include "win32/WindowLayout.h"

namespace {

using zef::win32::layout::Box;
using zef::win32::layout::Row;

constexpr wchar_t kCaption[] = L"Подпись поля";

HWND Add(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, const Box& box)
{
    return CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, box.left, box.top, box.width,
                           box.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void AddRow(HWND parent, const Row& row)
{
    Add(parent, WC_STATICW, kCaption, SS_LEFT, row.label);
    Add(parent, WC_EDITW, L"0", WS_BORDER | ES_AUTOHSCROLL, row.field);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    namespace layout = zef::win32::layout;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    HWND window = zef::bench::CreatePeerWindow(instance, L"Same controls", WS_CLIPCHILDREN);

    HWND panel = Add(window, WC_STATICW, L"", 0, layout::kSourcePanel);
    Add(panel, WC_COMBOBOXW, L"", CBS_DROPDOWNLIST, layout::kBoilerTypeList);
    Add(panel, WC_COMBOBOXW, L"", CBS_DROPDOWNLIST, layout::kPowerUnitList);
    Add(panel, WC_BUTTONW, L"расчет", BS_PUSHBUTTON, layout::kRoomVolumeButton);
    for (const layout::SourceRow& source : layout::kSourceRows)
        AddRow(panel, source.row);
    Add(window, WC_BUTTONW, L"Рассчитать", BS_PUSHBUTTON, layout::kCalculateButton);
    Add(window, WC_BUTTONW, L"Отчет", BS_PUSHBUTTON, layout::kReportButton);
    Add(window, WC_BUTTONW, L"Сайт", BS_PUSHBUTTON, layout::kSiteButton);
    Add(window, WC_STATICW, L"", 0, layout::kProgressBar);
    Add(window, WC_TABCONTROLW, L"", 0, layout::kTabs);
    HWND page = Add(window, WC_STATICW, L"", 0, layout::kResultPage);
    for (const Row& row : layout::kGeneralRows)
        AddRow(page, row);

    return zef::bench::ShowAndRun(window, show);
}
