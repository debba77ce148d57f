#include "win32/MainWindow.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "calc/core/BoilerTypes.h"
#include "calc/core/CountRange.h"
#include "calc/core/PowerUnits.h"
#include "calc/core/ResultTabs.h"
#include "calc/core/SourceFields.h"
#include "texts/UserTexts.h"
#include "win32/ControlIds.h"
#include "win32/InputsFileMenu.h"
#include "win32/NumberInput.h"
#include "win32/OwnerDrawnButtons.h"
#include "win32/Wide.h"
#include "win32/WindowHints.h"
#include "win32/WindowLayout.h"

namespace zef::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"ZefMainWindow";
constexpr wchar_t kPanelClass[] = L"ZefPanel";
constexpr UINT_PTR kReportTimer = 1;
constexpr UINT_PTR kSlideTimer = 2;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightGreen = RGB(192, 220, 192);
constexpr COLORREF kLightBlue = RGB(166, 202, 240);
constexpr COLORREF kLightCream = RGB(255, 251, 240);
constexpr COLORREF kFrameGrey = RGB(204, 204, 204);
constexpr COLORREF kNavy = RGB(0, 0, 128);

// "расчет" beside the room volume: flat, light green.
constexpr ButtonLook kRoomVolumeButtonLook{kLightGreen, RGB(0, 0, 0), std::nullopt, false};
// "Тамрис": light cream with a light blue outline, a navy caption, raised under the pointer.
constexpr ButtonLook kSiteButtonLook{kLightCream, kNavy, kLightBlue, true};

constexpr int kCountSelectorPages[] = {1, 2};  // the grille and deflector pages

std::wstring TextOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

wchar_t UpperCase(wchar_t letter)
{
    CharUpperBuffW(&letter, 1);
    return letter;
}

MainWindow* WindowOf(HWND window)
{
    return reinterpret_cast<MainWindow*>(GetWindowLongPtrW(GetAncestor(window, GA_ROOT), GWLP_USERDATA));
}

}  // namespace

MainWindow::MainWindow(NamedValueStore& store, MessageService& messages, ShellService& shell,
                       SavedInputsLocation savedInputs, std::string_view makerSite)
    : calculator_(store, messages),
      inputsFile_(store, calculator_, messages, std::move(savedInputs)),
      askForFile_([this](InputsFileQuestion question, const std::filesystem::path& current) {
          return AskWithFileDialog(window_, question, current);
      }),
      messages_(messages),
      shell_(shell),
      makerSite_(makerSite),
      roomVolume_(calculator_, [this] { ShowRoomVolume(); })
{
    // The report prints the last complete calculation as it was, never the named values edited since.
    report_ = std::make_unique<ReportRun>([this] { return calculator_.ReportContent(); }, shell, messages);
    report_->SetProgressHandler([this](int step) {
        const int position = ReportRun::ProgressPosition(step);
        if (position != reportPosition_) {
            reportPosition_ = position;
            InvalidateRect(Control(kProgressBar), nullptr, FALSE);
        }
    });
    white_ = CreateSolidBrush(kWhite);
    lightGreen_ = CreateSolidBrush(kLightGreen);
    lightBlue_ = CreateSolidBrush(kLightBlue);
}

MainWindow::~MainWindow()
{
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    for (HBRUSH brush : {white_, lightGreen_, lightBlue_})
        DeleteObject(brush);
}

bool MainWindow::Create(HINSTANCE instance)
{
    instance_ = instance;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"ZEF");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = white_;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
    windowClass.lpfnWndProc = PanelProcedure;
    windowClass.hIcon = nullptr;
    windowClass.lpszClassName = kPanelClass;
    RegisterClassExW(&windowClass);

    HDC screen = GetDC(nullptr);
    dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    fonts_ = std::make_unique<WindowFonts>(dpi_);

    window_ =
        CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, Wide(Text(UserText::MainWindowTitle)).c_str(),
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, 0,
                        Scaled(layout::kOuterWidth), Scaled(layout::kOuterHeight), nullptr, nullptr, instance, nullptr);
    if (window_ == nullptr)
        return false;
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    BuildMenu();
    menuBar_.Take(GetMenu(window_), fonts_->Bold());
    KeepClientAreaUnderMenu(window_, Scaled(layout::kOuterHeight));
    BuildControls();
    // A source input changed after a calculation: its report would no longer match the inputs.
    calculator_.Room().SetCalculationOutdatedHandler([this] { EnableWindow(Control(kReportButton), FALSE); });
    return true;
}

HWND MainWindow::Add(HWND parent, const wchar_t* windowClass, std::string_view text, DWORD style, int id, int left,
                     int top, int width, int height, DWORD exStyle)
{
    HWND control = CreateWindowExW(exStyle, windowClass, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                   Scaled(left), Scaled(top), Scaled(width), Scaled(height), parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Normal()), FALSE);
    if (id != 0)
        controls_[id] = control;
    return control;
}

void MainWindow::AttachHint(HWND tips, HWND control, UserText hint)
{
    std::wstring text = Wide(Text(hint));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// `control`'s hint in `tips` becomes `text`.
void MainWindow::ChangeHint(HWND tips, HWND control, std::string_view text)
{
    std::wstring wide = Wide(text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = wide.data();
    SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MainWindow::AttachHints()
{
    balloonHints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_BALLOON, 0,
                                    0, 0, 0, window_, nullptr, instance_, nullptr);
    plainHints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                  window_, nullptr, instance_, nullptr);
    for (HWND tips : {balloonHints_, plainHints_}) {
        SendMessageW(tips, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Normal()), FALSE);
        // Long hints wrap at their line ends and at this width.
        SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, Scaled(400));
    }
    AttachHint(balloonHints_, Control(kBoilerTypeList), hints::kBoilerTypeList);
    AttachHint(balloonHints_, Control(kRoomVolumeButton), hints::kRoomVolumeButton);
    for (const hints::SourceFieldHint& source : hints::kSourceFields)
        AttachHint(balloonHints_, Control(kSourceField + static_cast<int>(EnumeratorIndex(source.field))), source.hint);
    for (const hints::PageHints& page : hints::kPageRows) {
        for (std::size_t row = 0; row < page.rows.size(); ++row)
            AttachHint(plainHints_,
                       Control(PageFieldId(static_cast<int>(EnumeratorIndex(page.page)), static_cast<int>(row))),
                       page.rows[row]);
    }
    AttachHint(plainHints_, Control(kCountSelector + 1), hints::kGrilleCountSelector);
    AttachHint(plainHints_, Control(kCountSelector + 2), hints::kDeflectorCountSelector);
    AttachHint(plainHints_, Control(kSiteButton), UserText::SiteButtonHint);
}

HWND MainWindow::Control(int id) const
{
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

void MainWindow::BuildMenu()
{
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, kAboutMenuItem, Wide(Text(UserText::AboutMenuItem)).c_str());
    AppendMenuW(bar, MF_STRING, kLicenceMenuItem, Wide(Text(UserText::LicenceMenuItem)).c_str());
    AppendInputsFileItems(bar);
    SetMenu(window_, bar);
}

// Creation order is the keyboard's order: the source data, the two buttons, the tab strip, then
// the fields of the page in front. Each field's label is made just before it, which gives the
// field its name for screen readers.
void MainWindow::BuildControls()
{
    BuildSourcePanel();
    // Each of the two buttons and the site button keeps out of what lies above it.
    Add(window_, WC_BUTTONW, Text(UserText::CalculateButton), WS_TABSTOP | BS_PUSHBUTTON | WS_CLIPSIBLINGS,
        kCalculateButton, layout::kCalculateButton.left, layout::kCalculateButton.top, layout::kCalculateButton.width,
        layout::kCalculateButton.height);
    HWND report = Add(window_, WC_BUTTONW, Text(UserText::ReportButton), WS_TABSTOP | BS_PUSHBUTTON | WS_CLIPSIBLINGS,
                      kReportButton, layout::kReportButton.left, layout::kReportButton.top, layout::kReportButton.width,
                      layout::kReportButton.height);
    EnableWindow(report, FALSE);
    // Made after the two buttons, it passes under them and comes after them in the keyboard's
    // order, which it joins once it has slid in; while it has the focus it lies above them.
    const layout::Box& site = layout::kSiteButton;
    HWND siteButton = Add(window_, WC_BUTTONW, Text(UserText::SiteButton), BS_OWNERDRAW | BS_NOTIFY | WS_CLIPSIBLINGS,
                          kSiteButton, site.left, site.top, site.width, site.height);
    SendMessageW(siteButton, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Site()), FALSE);
    FollowPointer(siteButton);
    Add(window_, kPanelClass, "", 0, kProgressBar, layout::kProgressBar.left, layout::kProgressBar.top,
        layout::kProgressBar.width, layout::kProgressBar.height);
    BuildPages();
}

void MainWindow::BuildSourcePanel()
{
    const layout::Box& box = layout::kSourcePanel;
    HWND panel = Add(window_, kPanelClass, Text(UserText::SourceDataCaption), 0, kSourcePanel, box.left, box.top,
                     box.width, box.height, WS_EX_CONTROLPARENT);

    auto addList = [&](const layout::Box& list, int id, auto entries) {
        HWND combo = Add(panel, WC_COMBOBOXW, "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, id, list.left, list.top,
                         list.width, list.height + 120);
        for (const auto& entry : entries)
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry.name).c_str()));
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    };
    addList(layout::kBoilerTypeList, kBoilerTypeList, kBoilerTypes);
    addList(layout::kPowerUnitList, kPowerUnitList, kPowerUnits);

    for (std::size_t index = 0; index < kSourceFields.size(); ++index) {
        const SourceField field = kSourceFields[index];
        const layout::Row& row = layout::kSourceRows[field].row;
        if (field == SourceField::RoomVolume) {
            const layout::Box& button = layout::kRoomVolumeButton;
            Add(panel, WC_BUTTONW, Text(UserText::RoomVolumeButton), WS_TABSTOP | BS_OWNERDRAW, kRoomVolumeButton,
                button.left, button.top, button.width, button.height);
        }
        Add(panel, WC_STATICW, Text(SourceFieldTexts(field).caption), SS_LEFT, 0, row.label.left, row.label.top,
            row.label.width, row.label.height);
        Add(panel, WC_EDITW, "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, kSourceField + static_cast<int>(index),
            row.field.left, row.field.top, row.field.width, row.field.height);
    }
}

void MainWindow::BuildPages()
{
    const layout::Box& box = layout::kTabs;
    const layout::Box& place = layout::kResultPage;
    HWND tabs = Add(window_, WC_TABCONTROLW, "", WS_TABSTOP, kTabs, box.left, box.top, box.width, box.height);
    // The pages lie over the tab control at their place in the window, made after it so that the
    // keyboard reaches the tab strip first: the tab control leaves their area to them.
    HRGN outside = CreateRectRgn(0, 0, Scaled(box.width), Scaled(box.height));
    HRGN page = CreateRectRgn(Scaled(place.left - box.left), Scaled(place.top - box.top),
                              Scaled(place.left - box.left + place.width), Scaled(place.top - box.top + place.height));
    CombineRgn(outside, outside, page, RGN_DIFF);
    DeleteObject(page);
    SetWindowRgn(tabs, outside, FALSE);  // the tab control owns the region from here on

    for (int index = 0; index < static_cast<int>(kResultTabs.size()); ++index) {
        std::wstring caption = Wide(Text(ResultTabTexts(kResultTabs[static_cast<std::size_t>(index)]).tab));
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    // The first page shows; the others wait until the window has painted.
    BuildPage(0);
}

// A result page over the tab control at its place in the window, hidden but for the first: its
// rows, each field named by the label made just before it, and the count selector where it has one.
// Made in their order after the tab strip, the pages keep their place in the keyboard's order.
void MainWindow::BuildPage(int index)
{
    const layout::Box& place = layout::kResultPage;
    const ResultTabText& tab = ResultTabTexts(kResultTabs[static_cast<std::size_t>(index)]);
    HWND panel = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, Wide(Text(UserText::ResultPageCaption)).c_str(),
                                 WS_CHILD | (index == 0 ? WS_VISIBLE : 0), Scaled(place.left), Scaled(place.top),
                                 Scaled(place.width), Scaled(place.height), window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPage + index)), instance_, nullptr);
    SendMessageW(panel, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Normal()), FALSE);
    controls_[kPage + index] = panel;
    const auto texts = calculator_.ResultTexts();
    const layout::PageRows& pageRows = layout::kPageRows[tab.page];
    const std::span<const layout::Row> rows = pageRows.rows;
    const int countRow = pageRows.countRow;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const layout::Row& at = rows[static_cast<std::size_t>(row)];
        Add(panel, WC_STATICW, Text(tab.rows[static_cast<std::size_t>(row)].caption), SS_LEFT, 0, at.label.left,
            at.label.top, at.label.width, at.label.height);
        // Until the first calculation a count shows its number, the grille's check nothing, every
        // other field 0.
        const bool ownText =
            row == countRow || tab.rows[static_cast<std::size_t>(row)].content == RowContent::GrilleCheck;
        HWND field =
            Add(panel, WC_EDITW,
                ownText ? texts[static_cast<std::size_t>(index)][static_cast<std::size_t>(row)] : std::string("0"),
                WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, PageFieldId(index, row), at.field.left,
                at.field.top, at.field.width, at.field.height);
        if (row != countRow)
            continue;
        SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Bold()), FALSE);
        // The count's field takes the arrow keys in the selector's place.
        SetWindowSubclass(field, CountFieldProcedure, 0, static_cast<DWORD_PTR>(index));
        HWND selector =
            Add(panel, UPDOWN_CLASSW, "", UDS_HORZ, kCountSelector + index, at.field.left - layout::kCountSelectorWidth,
                at.field.top, layout::kCountSelectorWidth, at.field.height);
        SendMessageW(selector, UDM_SETRANGE32, kMinimumCount, kMaximumCount);
        EnableWindow(selector, FALSE);
    }
}

void MainWindow::FinishBuilding()
{
    if (finished_ || window_ == nullptr)
        return;
    finished_ = true;
    for (int index = 1; index < static_cast<int>(kResultTabs.size()); ++index)
        BuildPage(index);
    AttachHints();
}

void MainWindow::LoadInputs(const std::filesystem::path& named)
{
    inputsFile_.Load(named);
    ShowSourceData();
    ShowTitle();
}

void MainWindow::ShowSourceData()
{
    showing_ = true;
    for (std::size_t index = 0; index < kSourceFields.size(); ++index) {
        const int field = static_cast<int>(index);
        SetWindowTextW(Control(kSourceField + field), Wide(calculator_.FieldText(field)).c_str());
    }
    showing_ = false;
    // The saved choices; a list whose choice was not saved keeps its own.
    if (const auto unit = calculator_.ChosenPowerUnit())
        SendMessageW(Control(kPowerUnitList), CB_SETCURSEL, static_cast<WPARAM>(*unit), 0);
    if (const auto chamber = calculator_.ChosenChamber())
        SendMessageW(Control(kBoilerTypeList), CB_SETCURSEL, static_cast<WPARAM>(*chamber), 0);
}

bool MainWindow::TakeDialogKeys(MSG& message)
{
    if (roomVolume_.TakeDialogKeys(message))
        return true;
    if (window_ == nullptr)
        return false;
    // The site button lies on top while it has the focus, but Tab goes on from its place after
    // the report button: on to the tab strip, back to the report button.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && message.hwnd == Control(kSiteButton)) {
        HWND report = Control(kReportButton);
        const bool back = GetKeyState(VK_SHIFT) < 0;
        SetFocus(back && IsWindowEnabled(report) ? report : GetNextDlgTabItem(window_, report, back));
        return true;
    }
    return IsDialogMessageW(window_, &message) != FALSE;
}

// The room volume the room volume window computed, which the calculator has taken.
void MainWindow::ShowRoomVolume()
{
    const int kRoomVolume = static_cast<int>(Index(SourceField::RoomVolume));
    showing_ = true;
    SetWindowTextW(Control(kSourceField + kRoomVolume), Wide(calculator_.FieldText(kRoomVolume)).c_str());
    showing_ = false;
}

bool MainWindow::TakeShortcut(const MSG& message)
{
    if (shutDown_)
        return false;
    if (const int item = InputsFileShortcut(message)) {
        PostMessageW(window_, WM_COMMAND, static_cast<WPARAM>(item), 0);
        return true;
    }
    if (message.message != WM_SYSCHAR)
        return false;
    const wchar_t typed = UpperCase(static_cast<wchar_t>(message.wParam));
    for (int item : {kAboutMenuItem, kLicenceMenuItem}) {
        const std::wstring text =
            Wide(Text(item == kAboutMenuItem ? UserText::AboutMenuItem : UserText::LicenceMenuItem));
        if (!text.empty() && UpperCase(text[0]) == typed) {
            PostMessageW(window_, WM_COMMAND, static_cast<WPARAM>(item), 0);
            return true;
        }
    }
    return false;
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MainWindow* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

// The source panel, the result pages and the progress bar: white panels (the progress bar light
// cream) whose controls' notifications go to the main window.
LRESULT CALLBACK MainWindow::PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MainWindow* self = WindowOf(window);
    if (self != nullptr) {
        switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
        case WM_DRAWITEM:
            return self->Handle(message, wParam, lParam);
        case WM_PAINT:
            if (GetDlgCtrlID(window) == kProgressBar)
                self->PaintProgress(window);
            else
                self->PaintPanel(window);
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::CountFieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR page)
{
    MainWindow* self = WindowOf(field);
    if (message == WM_KEYDOWN && self != nullptr &&
        IsWindowEnabled(self->Control(kCountSelector + static_cast<int>(page)))) {
        switch (wParam) {
        case VK_UP:
        case VK_RIGHT:
            self->OnCountStep(static_cast<int>(page), +1);
            return 0;
        case VK_DOWN:
        case VK_LEFT:
            self->OnCountStep(static_cast<int>(page), -1);
            return 0;
        default:
            break;
        }
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == TCN_SELCHANGE && header->idFrom == kTabs) {
            ShowTab(static_cast<int>(SendMessageW(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
        } else if (header->code == UDN_DELTAPOS) {
            const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
            OnCountStep(static_cast<int>(header->idFrom) - kCountSelector, change->iDelta > 0 ? +1 : -1);
            return TRUE;  // the selector shows no position of its own
        }
        return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        return ControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
        return DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_MEASUREITEM:
        return menuBar_.Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_TIMER:
        if (wParam == kReportTimer)
            ReportTick();
        else if (wParam == kSlideTimer)
            SlideTick();
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    // Windows ends the session: nothing to ask, and the inputs are saved as closing saves them.
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam)
            Close(/*endOfSession=*/true);
        return 0;
    case WM_DESTROY:
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT MainWindow::DrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.CtlType == ODT_MENU)
        return menuBar_.Draw(item) ? TRUE : FALSE;
    if (item.CtlID == kRoomVolumeButton)
        DrawButton(item, kRoomVolumeButtonLook);
    else if (item.CtlID == kSiteButton)
        DrawButton(item, kSiteButtonLook);
    else
        return FALSE;
    return TRUE;
}

LRESULT MainWindow::ControlColour(HDC dc, HWND control)
{
    const int id = GetDlgCtrlID(control);
    SetTextColor(dc, RGB(0, 0, 0));
    HBRUSH brush = white_;
    COLORREF colour = kWhite;
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    // The source fields and lists (with their drop-downs) light green, the result fields light blue.
    if ((id >= kSourceField && id < kPageField) || id == kBoilerTypeList || id == kPowerUnitList ||
        lstrcmpiW(className, L"ComboLBox") == 0) {
        brush = lightGreen_;
        colour = kLightGreen;
    } else if (id >= kPageField && id < kCountSelector) {
        brush = lightBlue_;
        colour = kLightBlue;
    }
    SetBkColor(dc, colour);
    return reinterpret_cast<LRESULT>(brush);
}

void MainWindow::PaintPanel(HWND panel)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(panel, &paint);
    RECT area;
    GetClientRect(panel, &area);
    FillRect(dc, &area, white_);
    const std::wstring caption = TextOf(panel);
    HGDIOBJ oldFont = SelectObject(dc, fonts_->Normal());
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    // A grey frame from the caption's middle down, and the caption on white over it.
    HPEN pen = CreatePen(PS_SOLID, 1, kFrameGrey);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, area.left, area.top + metrics.tmHeight / 2, area.right, area.bottom);
    SIZE size;
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    RECT captionBox{Scaled(6), 0, Scaled(6) + size.cx + Scaled(4), metrics.tmHeight};
    FillRect(dc, &captionBox, white_);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &captionBox,
              DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    DeleteObject(pen);
    EndPaint(panel, &paint);
}

// Light cream, filled from the bottom up to the report run's position with a gradient from the
// highlighted text's colour on the left to light green on the right.
void MainWindow::PaintProgress(HWND bar)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(bar, &paint);
    RECT area;
    GetClientRect(bar, &area);
    HBRUSH cream = CreateSolidBrush(kLightCream);
    FillRect(dc, &area, cream);
    DeleteObject(cream);
    const int filled = reportPosition_ * area.bottom * 100 / ReportRun::kProgressRange / 100;
    if (filled > 0) {
        const COLORREF from = GetSysColor(COLOR_HIGHLIGHTTEXT);
        TRIVERTEX ends[2] = {
            {0, area.bottom - filled, static_cast<COLOR16>(GetRValue(from) << 8),
             static_cast<COLOR16>(GetGValue(from) << 8), static_cast<COLOR16>(GetBValue(from) << 8), 0},
            {area.right, area.bottom, static_cast<COLOR16>(GetRValue(kLightGreen) << 8),
             static_cast<COLOR16>(GetGValue(kLightGreen) << 8), static_cast<COLOR16>(GetBValue(kLightGreen) << 8), 0}};
        GRADIENT_RECT rect{0, 1};
        GdiGradientFill(dc, ends, 2, &rect, 1, GRADIENT_FILL_RECT_H);
    }
    EndPaint(bar, &paint);
}

void MainWindow::OnCommand(int id, int code, HWND control)
{
    if (shutDown_)
        return;
    if (id >= kSourceField && id < kSourceField + static_cast<int>(kSourceFields.size()) && code == EN_CHANGE) {
        OnSourceFieldChanged(id - kSourceField);
    } else if (id == kBoilerTypeList && code == CBN_SELCHANGE) {
        if (const auto chamber = ChamberAt(static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0))))
            calculator_.SetChamber(*chamber);
    } else if (id == kPowerUnitList && code == CBN_SELCHANGE) {
        calculator_.SetPowerUnit(PowerUnitAt(static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0))));
    } else if (id == kCalculateButton && code == BN_CLICKED) {
        RunCalculation();
    } else if (id == kReportButton && code == BN_CLICKED) {
        StartReport();
    } else if (id == kSiteButton && code == BN_CLICKED) {
        OpenSite();
    } else if (id == kSiteButton && (code == BN_SETFOCUS || code == BN_KILLFOCUS)) {
        SetWindowPos(control, code == BN_SETFOCUS ? HWND_TOP : Control(kReportButton), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    } else if (id == kRoomVolumeButton && code == BN_CLICKED) {
        roomVolume_.Show(window_, fonts_->Normal(), dpi_);
    } else if (id == kAboutMenuItem && control == nullptr) {
        about_.Show(window_, fonts_->MultiLineText(), dpi_);
    } else if (id == kLicenceMenuItem && control == nullptr) {
        licence_.Show(window_, fonts_->MultiLineText(), dpi_);
    } else if (id == kOpenMenuItem && control == nullptr) {
        OpenInputsFile();
    } else if (id == kSaveAsMenuItem && control == nullptr) {
        SaveInputsAs();
    }
}

// Every text the field takes goes to the calculator, which judges and keeps it (a typed or pasted
// text as the number text it means); after a refusal the field shows the text the calculator
// holds again, with the caret where it was.
void MainWindow::OnSourceFieldChanged(int field)
{
    if (showing_)
        return;
    HWND edit = Control(kSourceField + field);
    const std::string text = ShowAsNumberInput(edit, showing_);
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    switch (calculator_.EnterFieldText(field, text)) {
    case NumberEdit::Accept:
        lastCaret_[static_cast<std::size_t>(field)] = static_cast<int>(caret);
        break;
    case NumberEdit::Unfinished:
        break;
    case NumberEdit::Revert:
        showing_ = true;
        SetWindowTextW(edit, Wide(calculator_.FieldText(field)).c_str());
        showing_ = false;
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(lastCaret_[static_cast<std::size_t>(field)]),
                     lastCaret_[static_cast<std::size_t>(field)]);
        break;
    }
}

void MainWindow::RunCalculation()
{
    FinishBuilding();
    const CalculationOutcome outcome = calculator_.Calculate();
    // Without a power unit, or with an impossible source value, nothing was calculated, and the
    // pages keep what they show.
    if (outcome.Ran()) {
        ShowResultTexts();
        for (int page : kCountSelectorPages)
            EnableWindow(Control(kCountSelector + page), TRUE);
    }
    // The site button slides in again from the left edge, and can be reached with Tab from now on.
    slide_.Restart();
    SetTimer(window_, kSlideTimer, SiteButtonSlideSteps::kTickIntervalMs, nullptr);
    HWND site = Control(kSiteButton);
    SetWindowLongPtrW(site, GWL_STYLE, GetWindowLongPtrW(site, GWL_STYLE) | WS_TABSTOP);
    // Only a calculation without failure can be reported, and only until a source input changes.
    EnableWindow(Control(kReportButton), calculator_.ReportReady() ? TRUE : FALSE);
}

void MainWindow::SlideTick()
{
    const int left = slide_.Tick();
    if (!slide_.Running())
        KillTimer(window_, kSlideTimer);
    SetWindowPos(Control(kSiteButton), nullptr, Scaled(left), Scaled(layout::kSiteButton.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The maker's web site, which the shell opens; a build that names none shows the program's own
// description, the about window.
void MainWindow::OpenSite()
{
    if (makerSite_.empty())
        about_.Show(window_, fonts_->MultiLineText(), dpi_);
    else
        shell_.Open(makerSite_);
}

void MainWindow::ShowResultTexts()
{
    const auto texts = calculator_.ResultTexts();
    for (std::size_t page = 0; page < texts.size(); ++page) {
        for (std::size_t row = 0; row < texts[page].size(); ++row) {
            SetWindowTextW(Control(PageFieldId(static_cast<int>(page), static_cast<int>(row))),
                           Wide(texts[page][row]).c_str());
        }
    }
    // A proposal that found no standard size tells, in its field's hint, to raise the count.
    const auto replacedHints = calculator_.ResultHints();
    for (std::size_t page = 0; page < replacedHints.size(); ++page) {
        for (std::size_t row = 0; row < replacedHints[page].size(); ++row) {
            const std::string& replaced = replacedHints[page][row];
            ChangeHint(plainHints_, Control(PageFieldId(static_cast<int>(page), static_cast<int>(row))),
                       replaced.empty() ? Text(hints::kPageRows.at(page).rows[row]) : replaced);
        }
    }
}

void MainWindow::OnCountStep(int page, int delta)
{
    const bool grilles = page == kCountSelectorPages[0];
    const int count = grilles ? calculator_.Room().Grilles().Count() : calculator_.Room().Deflectors().Count();
    const int chosen = ClampCount(count + delta);
    if (chosen == count)
        return;
    if (grilles)
        calculator_.ChooseGrilleCount(chosen);
    else
        calculator_.ChooseDeflectorCount(chosen);
    ShowResultTexts();
}

void MainWindow::ShowTab(int index)
{
    FinishBuilding();
    for (int page = 0; page < static_cast<int>(kResultTabs.size()); ++page)
        ShowWindow(Control(kPage + page), page == index ? SW_SHOW : SW_HIDE);
}

void MainWindow::StartReport()
{
    report_->Start(".");
    SetTimer(window_, kReportTimer, 0, nullptr);
}

void MainWindow::ReportTick()
{
    // A step may show a modal message box, whose message loop must not deliver the next tick.
    KillTimer(window_, kReportTimer);
    if (report_->Step())
        SetTimer(window_, kReportTimer, 0, nullptr);
}

void MainWindow::Close(bool endOfSession)
{
    if (shutDown_)
        return;
    const std::optional<ShownMessage> notSaved = inputsFile_.SaveOnClose();
    // From here on nothing reacts: no report step and no further close saves or tells.
    shutDown_ = true;
    KillTimer(window_, kReportTimer);
    KillTimer(window_, kSlideTimer);
    // The typed values are lost: the user hears of it once, and the window closes.
    if (notSaved && !endOfSession)
        messages_.ShowMessage(notSaved->caption, notSaved->text);
    DestroyWindow(window_);
}

}  // namespace zef::win32
