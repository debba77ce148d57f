// The window on Windows, created for real and driven through its controls: a whole calculation,
// the front ends' table of rooms with zef-calc's digits and messages, its report byte for byte,
// the number fields' refusals, the saved inputs written on close, the keyboard's path and the
// fields' names for screen readers. Screenshots of the window after a calculation, page by page.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "calc/core/ResultTabs.h"
#include "calc/core/SourceFields.h"
#include "encoding/Cp1251.h"
#include "files/Utf8Path.h"
#include "params/NamedValueStore.h"
#include "params/SavedInputsFile.h"
#include "tests/support/FrontEndRooms.h"
#include "tests/support/Recorders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZefCalcProcess.h"
#include "tests/win32/Screenshot.h"
#include "tests/win32/WindowDriver.h"
#include "texts/Trimmed.h"
#include "texts/UserTexts.h"
#include "win32/ControlIds.h"
#include "win32/DesktopServices.h"
#include "win32/Wide.h"

namespace zef {
namespace {

using namespace win32;

class WindowRig {
protected:
    // The window on the saved inputs in `savedInputs`, shown; its site button opens `makerSite`.
    MainWindow& Start(const SavedInputsLocation& savedInputs, std::string_view makerSite = "")
    {
        window = std::make_unique<MainWindow>(store, messages, *desktopShell, savedInputs, makerSite);
        EXPECT_TRUE(window->Create(GetModuleHandleW(nullptr)));
        window->LoadInputs();
        ShowWindow(window->Handle(), SW_SHOWNORMAL);
        UpdateWindow(window->Handle());
        test::Pump();
        // What the program's message loop does once the shown window is idle.
        if (finishBuilding)
            window->FinishBuilding();
        return *window;
    }

    HWND Control(int id) const { return window->Control(id); }

    void Calculate(int unit, int chamber)
    {
        test::ChooseInList(Control(kPowerUnitList), unit);
        test::ChooseInList(Control(kBoilerTypeList), chamber);
        test::Click(Control(kCalculateButton));
    }

    // Each page's rows, under the tab's caption: the label made just before each field, and the
    // field's text.
    test::Pages ShownPages() const
    {
        test::Pages pages;
        for (int page = 0; page < static_cast<int>(kResultTabs.size()); ++page) {
            test::PageRows& rows =
                pages[std::string(Trimmed(Text(ResultTabTexts(kResultTabs[static_cast<std::size_t>(page)]).tab)))];
            for (int row = 0; HWND field = Control(PageFieldId(page, row)); ++row) {
                HWND label = GetWindow(field, GW_HWNDPREV);
                rows.push_back({std::string(Trimmed(test::TextOf(label))), test::TextOf(field)});
            }
        }
        return pages;
    }

    NamedValueStore store;
    test::RecordingMessages messages;
    test::RecordingShell shell;
    ShellService* desktopShell = &shell;  // the shell the window hands the report and the site to
    bool finishBuilding = true;           // the pages not shown at first are built after the first paint
    std::unique_ptr<MainWindow> window;
};

// ---- the front ends' table of rooms

std::filesystem::path RoomTable() { return std::filesystem::path(ZEF_FRONT_END_ROOMS); }

class WindowAgreement : public testing::TestWithParam<test::FrontEndRoom>, protected WindowRig {
protected:
    WindowAgreement() { test::WriteBytes(folder / "zef.ft", EncodeCp1251("[save]\r\n" + GetParam().savedInputs)); }

    void CalculateTheRoom()
    {
        const test::FrontEndRoom& room = GetParam();
        Start(folder / "zef.ft");
        for (const auto& [option, text] : room.typed)
            test::TypeInto(Control(kSourceField + test::SourceFieldOfOption(option)), text);
        Calculate(room.unit, room.chamber);
        for (int click = 1; click < room.grilles; ++click)
            test::ClickArrow(Control(kCountSelector + 1), true);
        for (int click = 1; click < room.deflectors; ++click)
            test::ClickArrow(Control(kCountSelector + 2), true);
    }

    test::ZefCalcRun CalculateWithZefCalc(std::vector<std::string> more = {}) const
    {
        const test::FrontEndRoom& room = GetParam();
        const std::vector<std::string> arguments = test::ZefCalcArguments(room, folder / "zef.ft", more);
        test::ZefCalcRun run = test::RunZefCalc(ZEF_CALC, arguments, folder.path());
        EXPECT_FALSE(run.hung);
        return run;
    }

    test::TempFolder folder;
};

TEST_P(WindowAgreement, EveryResultTextAndMessageIsZefCalcs)
{
    CalculateTheRoom();
    const test::ZefCalcRun run = CalculateWithZefCalc();
    if (!GetParam().refused) {
        EXPECT_EQ(test::PrintedPages(run.out), ShownPages());
    }
    std::vector<std::string> boxes;
    for (const test::RecordedMessage& box : messages.shown)
        boxes.push_back("zef-calc: " + box.caption + ": " + box.text);
    EXPECT_EQ(test::MessageLines(run.err), boxes);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WindowAgreement, testing::ValuesIn(test::FrontEndRooms(RoomTable())), test::RoomName);

class WindowReportAgreement : public WindowAgreement {};

TEST_P(WindowReportAgreement, ReportIsZefCalcsByteForByte)
{
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    CalculateTheRoom();
    ASSERT_TRUE(IsWindowEnabled(Control(kReportButton)));
    test::Click(Control(kReportButton));
    // The run steps on the window's timer, beside the site button's slide; the deadline only
    // catches a run that never ends (on a busy machine a run under Wine has taken over 10 s).
    for (const ULONGLONG deadline = GetTickCount64() + 60000; window->ReportRunning() && GetTickCount64() < deadline;) {
        test::Pump();
        Sleep(1);
    }
    std::filesystem::current_path(before);
    ASSERT_FALSE(window->ReportRunning());
    const std::string report = test::ReadBytes(folder.path() / PathFromUtf8("Отчетzef.doc"));
    ASSERT_FALSE(report.empty());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_TRUE(shell.opened[0].ends_with("Отчетzef.doc")) << shell.opened[0];

    const test::ZefCalcRun run = CalculateWithZefCalc({"--report", "zef-calc.doc"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(test::ReadBytes(folder / "zef-calc.doc"), report);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WindowReportAgreement, testing::ValuesIn(test::ReportRooms(RoomTable())),
                         test::RoomName);

// ---- one window on the built-in defaults

class WindowOnDefaults : public testing::Test, protected WindowRig {
protected:
    void Start(std::string_view makerSite = "")
    {
        WindowRig::Start(folder.path() / PathFromUtf8("Проекты котельных") / "zef.ft", makerSite);
    }

    // Where `control` stands in its parent's client area.
    static POINT PlaceOf(HWND control)
    {
        RECT area{};
        GetWindowRect(control, &area);
        POINT place{area.left, area.top};
        ScreenToClient(GetParent(control), &place);
        return place;
    }

    // The colour shown on the screen at (x, y) of `control`'s client area.
    static COLORREF ShownColour(HWND control, int x, int y)
    {
        POINT at{x, y};
        ClientToScreen(control, &at);
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, at.x, at.y);
        ReleaseDC(nullptr, screen);
        return colour;
    }

    // Runs the window's messages until the site button's slide has ended; false after 10 seconds.
    // Pumps the window's messages until `done` holds, for at most 30 s: the slide's ticks come
    // only while messages are pumped, and a busy machine under Wine delays them.
    template <typename Condition>
    static bool PumpUntil(Condition done)
    {
        for (const ULONGLONG deadline = GetTickCount64() + 30000; GetTickCount64() < deadline; Sleep(5)) {
            test::Pump();
            if (done())
                return true;
        }
        return false;
    }
    bool WaitForTheSlide()
    {
        return PumpUntil([this] { return !window->SiteButtonSliding(); });
    }

    test::TempFolder folder;
};

TEST_F(WindowOnDefaults, CalculatesShowsEveryPageAndTakesTheReportAwayAfterAnEdit)
{
    Start();
    EXPECT_EQ(test::TextOf(Control(PageFieldId(0, 0))), "0");
    EXPECT_FALSE(IsWindowEnabled(Control(kReportButton)));
    EXPECT_FALSE(IsWindowEnabled(Control(kCountSelector + 1)));
    Calculate(0, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(IsWindowEnabled(Control(kReportButton)));
    EXPECT_TRUE(IsWindowEnabled(Control(kCountSelector + 1)));
    EXPECT_NE(test::TextOf(Control(PageFieldId(0, 0))), "0");
    test::SaveScreenshot(window->Handle(), "win32-main-window-calculated");

    const char* const pages[] = {"general", "grille", "deflector", "glazing"};
    for (int page = 0; page < 4; ++page) {
        test::ClickTab(Control(kTabs), page);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(IsWindowVisible(Control(kPage + other)) != FALSE, other == page) << page << " " << other;
        UpdateWindow(window->Handle());
        test::SaveScreenshot(window->Handle(), std::string("win32-page-") + pages[page]);
    }

    // The grille count's field takes the arrow keys; four is the most, one the least.
    HWND grilleCount = Control(PageFieldId(1, 2));
    EXPECT_EQ(test::TextOf(grilleCount), "1");
    for (int press = 0; press < 5; ++press)
        test::PressKey(grilleCount, VK_UP);
    EXPECT_EQ(test::TextOf(grilleCount), "4");
    test::ClickArrow(Control(kCountSelector + 1), false);
    EXPECT_EQ(test::TextOf(grilleCount), "3");

    test::TypeInto(Control(kSourceField + 0), "250");
    EXPECT_FALSE(IsWindowEnabled(Control(kReportButton)));
}

// Under Wine, as on a Windows without a word processor, no program is associated with ".doc":
// the shell's own open fails, and the window names the report it wrote in one message.
TEST_F(WindowOnDefaults, AReportNoProgramOpensIsNamedInOneMessage)
{
    ShellOpenService desktop;
    desktopShell = &desktop;
    Start();
    Calculate(0, 0);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    test::Click(Control(kReportButton));
    for (const ULONGLONG deadline = GetTickCount64() + 10000; window->ReportRunning() && GetTickCount64() < deadline;) {
        test::Pump();
        Sleep(1);
    }
    std::filesystem::current_path(before);
    ASSERT_FALSE(window->ReportRunning());

    const std::filesystem::path note = std::filesystem::absolute(folder.path()) / PathFromUtf8("Отчетzef.doc");
    EXPECT_TRUE(std::filesystem::exists(note));
    const test::RecordedMessage told{"Внимание", "Отчет записан в файл " + PathText(note) +
                                                     ", но на компьютере нет программы, которая его открывает."};
    EXPECT_EQ(messages.shown, std::vector<test::RecordedMessage>{told});
}

TEST_F(WindowOnDefaults, NumberFieldsRefuseWhatIsNoNumberAndKeepTheirBeginnings)
{
    Start();
    HWND power = Control(kSourceField + 0);
    test::TypeInto(power, "12");
    EXPECT_EQ(test::TextOf(power), "12");
    test::TypeInto(power, "x");  // replaces the whole text: refused, the last number stays
    EXPECT_EQ(test::TextOf(power), "12");
    SendMessageW(power, EM_SETSEL, 2, 2);
    SendMessageW(power, WM_CHAR, L'a', 1);
    EXPECT_EQ(test::TextOf(power), "12");
    DWORD caret = 0;
    SendMessageW(power, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    EXPECT_EQ(caret, 2u);
    // The beginning of a number is kept as typed.
    test::TypeInto(power, "1e");
    EXPECT_EQ(test::TextOf(power), "1e");
    // A blank goes between groups of three digits; digits grouped otherwise are refused.
    test::TypeInto(power, "12 345,5");
    EXPECT_EQ(test::TextOf(power), "12345.5");
    // Typed key by key, the blank after a group of two is refused at its keystroke: what stays
    // is the beginning of a number ("12 5", which "12 500" would complete), never 12345.
    test::TypeInto(power, "12 34 5");
    EXPECT_EQ(test::TextOf(power), "12 5");
}

TEST_F(WindowOnDefaults, WithoutAPowerUnitNothingIsCalculatedAndTheUserIsTold)
{
    Start();
    test::ChooseInList(Control(kBoilerTypeList), 0);
    test::Click(Control(kCalculateButton));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "ОШИБКА!!!");
    EXPECT_EQ(test::TextOf(Control(PageFieldId(0, 0))), "0");
    EXPECT_FALSE(IsWindowEnabled(Control(kReportButton)));
}

TEST_F(WindowOnDefaults, ClosingWritesTheTypedValuesIntoTheProjectFolder)
{
    Start();
    test::TypeInto(Control(kSourceField + 1), "87,5");  // a decimal comma is the point
    test::ChooseInList(Control(kPowerUnitList), 2);
    test::ChooseInList(Control(kBoilerTypeList), 1);
    SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(window->Handle(), nullptr);
    const std::string saved =
        DecodeCp1251(test::ReadBytes(folder.path() / PathFromUtf8("Проекты котельных") / "zef.ft"));
    EXPECT_NE(saved.find("КПД=87.5"), std::string::npos) << saved;
    EXPECT_TRUE(messages.shown.empty());
    // The next start shows the typed value and the chosen unit and boiler type again.
    Start();
    EXPECT_EQ(test::TextOf(Control(kSourceField + 1)), "87.5");
    EXPECT_EQ(SendMessageW(Control(kPowerUnitList), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageW(Control(kBoilerTypeList), CB_GETCURSEL, 0, 0), 1);
}

// Windows ends the session (logout, shutdown): the window lets it end, asking nothing, and saves
// the typed values as closing does, with no message that could hold the session up.
TEST_F(WindowOnDefaults, TheEndOfTheSessionSavesAsClosingDoes)
{
    const std::filesystem::path saved = folder.path() / PathFromUtf8("Проекты котельных") / "zef.ft";
    Start();
    test::TypeInto(Control(kSourceField + 1), "74");
    EXPECT_EQ(SendMessageW(window->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_NE(window->Handle(), nullptr) << "asked only: the session may still go on";
    SendMessageW(window->Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(window->Handle(), nullptr);
    EXPECT_NE(DecodeCp1251(test::ReadBytes(saved)).find("\r\nКПД=74\r\n"), std::string::npos);
    EXPECT_TRUE(messages.shown.empty());

    // Where the inputs cannot be saved, the session still ends without a word.
    ASSERT_TRUE(SetFileAttributesW(saved.c_str(), FILE_ATTRIBUTE_READONLY));
    Start();
    test::TypeInto(Control(kSourceField + 1), "75");
    EXPECT_EQ(SendMessageW(window->Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    SendMessageW(window->Handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(window->Handle(), nullptr);
    EXPECT_TRUE(messages.shown.empty());
    SetFileAttributesW(saved.c_str(), FILE_ATTRIBUTE_NORMAL);  // for the clean-up
}

// An installed zef.exe (bin beside share\zef) with an empty or relative %APPDATA% keeps the user's
// inputs in the roaming application data folder the shell knows, never beside itself.
TEST_F(WindowOnDefaults, AnInstalledProgramWithoutAppDataSavesInTheUsersFolder)
{
    const std::filesystem::path program = folder.path() / "ZEF" / "bin";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(folder.path() / "ZEF" / "share" / "zef");
    PWSTR known = nullptr;
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &known)));
    const std::filesystem::path own = std::filesystem::path(known) / "zef" / "zef.ft";
    CoTaskMemFree(known);
    const std::wstring old = ::_wgetenv(L"APPDATA") ? ::_wgetenv(L"APPDATA") : L"";
    for (const wchar_t* appData : {L"", L"relative"}) {
        SCOPED_TRACE(Utf8(appData));
        std::filesystem::remove(own);
        ASSERT_EQ(::_wputenv_s(L"APPDATA", appData), 0);
        const SavedInputsLocation location = SavedInputsFile::LocationFor(program);
        EXPECT_EQ(location, SavedInputsLocation(own, program / "zef.ft"));
        WindowRig::Start(location);
        test::TypeInto(Control(kSourceField + 1), "74");
        SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_NE(DecodeCp1251(test::ReadBytes(own)).find("\r\nКПД=74\r\n"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(program / "zef.ft")) << "nothing beside the program";
    }
    ::_wputenv_s(L"APPDATA", old.c_str());
    std::filesystem::remove(own);
}

TEST_F(WindowOnDefaults, TabVisitsTheControlsInReadingOrder)
{
    Start();
    std::vector<int> expected = {kBoilerTypeList,  kPowerUnitList,    kSourceField + 0, kSourceField + 1,
                                 kSourceField + 2, kRoomVolumeButton, kSourceField + 3, kSourceField + 4,
                                 kSourceField + 5, kSourceField + 6,  kCalculateButton, kTabs};
    for (int row = 0; row < 4; ++row)
        expected.push_back(PageFieldId(0, row));
    std::vector<int> visited;
    HWND control = Control(kBoilerTypeList);
    for (std::size_t step = 0; step < expected.size(); ++step) {
        visited.push_back(GetDlgCtrlID(control));
        control = GetNextDlgTabItem(window->Handle(), control, FALSE);
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(control, Control(kBoilerTypeList));  // and round again
}

TEST_F(WindowOnDefaults, EveryFieldIsNamedByTheLabelBeforeIt)
{
    Start();
    for (std::size_t index = 0; index < kSourceFields.size(); ++index) {
        HWND label = GetWindow(Control(kSourceField + static_cast<int>(index)), GW_HWNDPREV);
        wchar_t className[16] = {};
        GetClassNameW(label, className, 16);
        EXPECT_EQ(std::wstring(className), L"Static");
        EXPECT_EQ(test::TextOf(label), Text(SourceFieldTexts(kSourceFields[index]).caption));
    }
    for (int page = 0; page < 4; ++page) {
        const ResultTabText& tab = ResultTabTexts(kResultTabs[static_cast<std::size_t>(page)]);
        for (std::size_t row = 0; row < tab.rows.size(); ++row) {
            HWND label = GetWindow(Control(PageFieldId(page, static_cast<int>(row))), GW_HWNDPREV);
            EXPECT_EQ(test::TextOf(label), Text(tab.rows[row].caption));
        }
    }
}

TEST_F(WindowOnDefaults, TheRoomVolumeWindowComputesTheVolumeIntoItsField)
{
    Start();
    test::Click(Control(kRoomVolumeButton));
    const RoomVolumeWindow& volume = window->VolumeWindow();
    ASSERT_NE(volume.Handle(), nullptr);
    EXPECT_TRUE(IsWindowVisible(volume.Handle()));
    EXPECT_EQ(GetFocus(), volume.Field(0));
    const char* const texts[] = {"5", "4", "3", "x"};  // the last refused: the equipment's 0 stays
    for (int field = 0; field < 4; ++field)
        test::TypeInto(volume.Field(field), texts[field]);
    EXPECT_EQ(test::TextOf(volume.Field(3)), "0");
    test::Click(volume.CalculateButton());
    EXPECT_EQ(test::TextOf(volume.Result()), "60");
    EXPECT_EQ(test::TextOf(Control(kSourceField + 3)), "60");
    EXPECT_TRUE(messages.shown.empty());
    UpdateWindow(volume.Handle());
    test::SaveScreenshot(volume.Handle(), "win32-room-volume-window");

    SetFocus(volume.Field(1));
    MSG escape{volume.Field(1), WM_KEYDOWN, VK_ESCAPE, 1, 0, {}};
    EXPECT_TRUE(window->TakeDialogKeys(escape));
    test::Pump();
    EXPECT_FALSE(IsWindowVisible(volume.Handle()));
}

// The hint a tooltip window gives `control`.
std::string HintOf(HWND tips, HWND control)
{
    std::wstring text(1024, L'\0');
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    SendMessageW(tips, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    text.resize(wcslen(text.c_str()));
    return Utf8(text);
}

TEST_F(WindowOnDefaults, EveryFieldHasItsHint)
{
    Start();
    EXPECT_EQ(HintOf(window->BalloonHints(), Control(kSourceField + 0)), Text(UserText::PowerHint));
    EXPECT_EQ(HintOf(window->BalloonHints(), Control(kSourceField + 6)), Text(UserText::ExcessAirHint));
    EXPECT_EQ(HintOf(window->BalloonHints(), Control(kBoilerTypeList)), Text(UserText::BoilerTypeHint));
    EXPECT_EQ(HintOf(window->PlainHints(), Control(PageFieldId(1, 3))), Text(UserText::GrilleSizeHint));
    EXPECT_EQ(HintOf(window->PlainHints(), Control(PageFieldId(3, 1))), Text(UserText::BuiltInRoomsGlazingHint));
    EXPECT_EQ(HintOf(window->PlainHints(), Control(kCountSelector + 2)), Text(UserText::DeflectorCountSelectorHint));
    EXPECT_EQ(HintOf(window->PlainHints(), Control(PageFieldId(1, 4))), Text(UserText::GrilleCheckHint));
    // Each of the 7 source fields, the list and the volume button; 14 page fields, 2 selectors and
    // the site button.
    EXPECT_EQ(SendMessageW(window->BalloonHints(), TTM_GETTOOLCOUNT, 0, 0), 9);
    EXPECT_EQ(SendMessageW(window->PlainHints(), TTM_GETTOOLCOUNT, 0, 0), 17);
}

// The pages behind the first tab and the hints come once the shown window is idle; a tab change or
// a calculation before that finds them all the same, in the keyboard's order after the tab strip.
TEST_F(WindowOnDefaults, ATabOrACalculationBeforeTheWindowIsIdleFindsEveryPage)
{
    for (const bool calculation : {false, true}) {
        SCOPED_TRACE(calculation ? "a calculation first" : "a tab first");
        finishBuilding = false;
        Start();
        if (calculation)
            Calculate(0, 0);
        else
            test::ClickTab(Control(kTabs), 3);
        HWND next = Control(kTabs);
        for (int page = 0; page < 4; ++page) {
            next = GetWindow(next, GW_HWNDNEXT);
            EXPECT_EQ(next, Control(kPage + page)) << page;
        }
        EXPECT_EQ(IsWindowVisible(Control(kPage + 3)) != FALSE, !calculation);
        EXPECT_EQ(HintOf(window->PlainHints(), Control(PageFieldId(3, 1))), Text(UserText::BuiltInRoomsGlazingHint));
        EXPECT_EQ(test::TextOf(Control(PageFieldId(3, 0))) != "0", calculation);
    }
}

// The face a control's text is laid out in: the font it was given, as the font mapper realised it.
std::wstring FaceOf(HWND control)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return face;
}

// Each way to a help window opens it with its text laid out (the tests' Wine sees Liberation Sans 2,
// whose mark positioning crashes Wine's multi-line edit box: the text takes PT Sans there), and
// Escape closes it. A key that is no menu item's first letter is not taken.
TEST_F(WindowOnDefaults, EveryWayToAHelpWindowOpensItAndEscapeClosesIt)
{
    Start();
    const auto menuItem = [this](int id) {
        return [this, id] { SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0); };
    };
    const auto altKey = [this](wchar_t letter) {
        return [this, letter] {
            MSG key{Control(kSourceField + 0), WM_SYSCHAR, letter, 0, 0, {}};
            EXPECT_TRUE(window->TakeShortcut(key));
        };
    };
    struct Way {
        const char* name;
        const HelpWindow& help;
        std::function<void()> open;
        const char* screenshot = nullptr;
    };
    const Way ways[] = {
        {"menu item О программе", window->AboutWindow(), menuItem(kAboutMenuItem), "win32-about-window"},
        {"menu item Лицензионное соглашение", window->LicenceWindow(), menuItem(kLicenceMenuItem),
         "win32-licence-window"},
        {"Alt+О", window->AboutWindow(), altKey(L'о')},
        {"Alt+Л", window->LicenceWindow(), altKey(L'Л')},
        {"the site button of a build that names no site", window->AboutWindow(),
         [this] { test::Click(Control(kSiteButton)); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.open();
        test::Pump();
        ASSERT_NE(way.help.Handle(), nullptr);
        EXPECT_TRUE(IsWindowVisible(way.help.Handle()));
        EXPECT_EQ(test::TextOf(way.help.Handle()), Text(UserText::HelpWindowTitle));
        EXPECT_GT(test::TextOf(way.help.TextBox()).size(), 100u);
        EXPECT_EQ(FaceOf(way.help.TextBox()), L"PT Sans");
        if (way.screenshot != nullptr) {
            UpdateWindow(way.help.Handle());
            test::SaveScreenshot(way.help.Handle(), way.screenshot);
        }
        test::PressKey(way.help.TextBox(), VK_ESCAPE);
        EXPECT_FALSE(IsWindowVisible(way.help.Handle()));
    }
    MSG other{Control(kSourceField + 0), WM_SYSCHAR, L'x', 0, 0, {}};
    EXPECT_FALSE(window->TakeShortcut(other));
}

TEST_F(WindowOnDefaults, AProposalWithoutAStandardSizeTellsInItsHintToRaiseTheCount)
{
    Start();
    test::TypeInto(Control(kSourceField + 3), "4000");
    Calculate(0, 0);
    HWND size = Control(PageFieldId(1, 3));
    HWND diameter = Control(PageFieldId(2, 2));
    EXPECT_EQ(test::TextOf(size), Text(UserText::NoStandardSize));
    EXPECT_EQ(HintOf(window->PlainHints(), size), Text(UserText::NoStandardGrilleHint));
    EXPECT_EQ(test::TextOf(diameter), Text(UserText::NoStandardSize));
    EXPECT_EQ(HintOf(window->PlainHints(), diameter), Text(UserText::NoStandardDeflectorHint));
    // Two grilles fit a standard size: the field's own hint again.
    test::ClickArrow(Control(kCountSelector + 1), true);
    EXPECT_NE(test::TextOf(size), Text(UserText::NoStandardSize));
    EXPECT_EQ(HintOf(window->PlainHints(), size), Text(UserText::GrilleSizeHint));
    EXPECT_EQ(test::TextOf(Control(PageFieldId(1, 4))), "F1 = 2.4078 м2; решетка 2000х1600, 3.2 м2");
}

// A room that even four grilles and four deflectors of the largest standard size cannot serve:
// the hints say so and what else can be done, at four as at one.
TEST_F(WindowOnDefaults, AProposalThatNoCountHelpsSaysWhatElseCanBeDone)
{
    Start();
    test::TypeInto(Control(kSourceField + 3), "12000");
    Calculate(0, 0);
    HWND size = Control(PageFieldId(1, 3));
    HWND diameter = Control(PageFieldId(2, 2));
    for (int count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        EXPECT_EQ(test::TextOf(size), Text(UserText::NoStandardSize));
        EXPECT_EQ(HintOf(window->PlainHints(), size), Text(UserText::NoStandardGrilleAtMostHint));
        EXPECT_EQ(test::TextOf(diameter), Text(UserText::NoStandardSize));
        EXPECT_EQ(HintOf(window->PlainHints(), diameter), Text(UserText::NoStandardDeflectorAtMostHint));
        test::ClickArrow(Control(kCountSelector + 1), true);
        test::ClickArrow(Control(kCountSelector + 2), true);
    }
}

TEST_F(WindowOnDefaults, TheSiteButtonSlidesInAfterEachCalculationAndRestsBesideTheReportButton)
{
    Start();
    HWND site = Control(kSiteButton);
    EXPECT_EQ(PlaceOf(site).x, -215);
    EXPECT_FALSE(window->SiteButtonSliding());
    EXPECT_EQ(HintOf(window->PlainHints(), site), Text(UserText::SiteButtonHint));
    Calculate(0, 0);
    EXPECT_TRUE(window->SiteButtonSliding());
    ASSERT_TRUE(WaitForTheSlide());
    EXPECT_EQ(PlaceOf(site).x, 111);
    EXPECT_EQ(PlaceOf(site).y, 268);
    UpdateWindow(window->Handle());
    test::SaveScreenshot(window->Handle(), "win32-site-button-at-rest");
    // Its left edge shows left of the report button, which stays above it: the light blue
    // outline, then the light cream face.
    EXPECT_EQ(ShownColour(site, 0, 12), RGB(166, 202, 240));
    EXPECT_EQ(ShownColour(site, 2, 12), RGB(255, 251, 240));
    EXPECT_NE(ShownColour(site, 180, 5), RGB(255, 251, 240));

    // Tab brings the focus to it after the report button: it comes up above the report button
    // while it has the focus, and Tab goes on to the tab strip.
    const auto tab = [this] {
        MSG key{GetFocus(), WM_KEYDOWN, VK_TAB, 1, 0, {}};
        EXPECT_TRUE(window->TakeDialogKeys(key));
        test::Pump();
    };
    SetFocus(Control(kReportButton));
    tab();
    ASSERT_EQ(GetFocus(), site);
    UpdateWindow(window->Handle());
    EXPECT_EQ(ShownColour(site, 180, 5), RGB(255, 251, 240));
    tab();
    EXPECT_EQ(GetFocus(), Control(kTabs));
    EXPECT_EQ(GetWindow(Control(kReportButton), GW_HWNDNEXT), site);

    // Another calculation starts the slide again from the left edge.
    // The button goes back at the slide's first tick, 10 ms later.
    test::Click(Control(kCalculateButton));
    EXPECT_TRUE(window->SiteButtonSliding());
    EXPECT_TRUE(PumpUntil([&] { return PlaceOf(site).x < 0; })) << "the site button did not go back to the left edge";
    ASSERT_TRUE(WaitForTheSlide());
    EXPECT_EQ(PlaceOf(site).x, 111);
}

TEST_F(WindowOnDefaults, TheSiteButtonOpensTheMakersSiteOrElseShowsTheAboutWindow)
{
    const struct {
        const char* makerSite;
        bool aboutShown;
    } cases[] = {{"https://example.org/zef", false}, {"", true}};
    for (const auto& c : cases) {
        shell.opened.clear();
        Start(c.makerSite);
        Calculate(0, 0);
        ASSERT_TRUE(WaitForTheSlide());
        test::Click(Control(kSiteButton));
        const std::vector<std::string> opened =
            *c.makerSite ? std::vector<std::string>{c.makerSite} : std::vector<std::string>{};
        EXPECT_EQ(shell.opened, opened) << c.makerSite;
        const HWND about = window->AboutWindow().Handle();
        EXPECT_EQ(about != nullptr && IsWindowVisible(about), c.aboutShown) << c.makerSite;
    }
}

TEST_F(WindowOnDefaults, TheRoomVolumeButtonIsFlatAndLightGreen)
{
    Start();
    HWND button = Control(kRoomVolumeButton);
    UpdateWindow(window->Handle());
    // No edge: the face reaches the button's corner.
    EXPECT_EQ(ShownColour(button, 0, 0), RGB(192, 220, 192));
    EXPECT_EQ(ShownColour(button, 3, 10), RGB(192, 220, 192));
}

TEST_F(WindowOnDefaults, TheMenuBarsItemsAreDrawnByTheWindow)
{
    Start();
    // Each item drawn into a bitmap, as the menu bar asks the window to draw it.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 120, 20);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const HWND bar = reinterpret_cast<HWND>(GetMenu(window->Handle()));
    const auto draw = [&](UINT state) {
        DRAWITEMSTRUCT item{ODT_MENU, 0, kAboutMenuItem, ODA_DRAWENTIRE, state, bar, dc, {0, 0, 120, 20}, 0};
        EXPECT_TRUE(SendMessageW(window->Handle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item)));
    };
    const COLORREF lightBlue = RGB(166, 202, 240);
    const COLORREF inactiveCaptionText = GetSysColor(COLOR_INACTIVECAPTIONTEXT);
    const auto alike = [](COLORREF shown, COLORREF expected) {
        return std::abs(GetRValue(shown) - GetRValue(expected)) <= 12 &&
               std::abs(GetGValue(shown) - GetGValue(expected)) <= 12 &&
               std::abs(GetBValue(shown) - GetBValue(expected)) <= 12;
    };
    draw(0);
    EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_BTNFACE));
    // Under the pointer: a dark blue frame round a gradient from light blue at the top; pressed,
    // the gradient the other way round.
    draw(ODS_HOTLIGHT);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(16, 52, 90));
    EXPECT_TRUE(alike(GetPixel(dc, 2, 1), lightBlue));
    EXPECT_TRUE(alike(GetPixel(dc, 2, 18), inactiveCaptionText));
    draw(ODS_SELECTED);
    EXPECT_TRUE(alike(GetPixel(dc, 2, 1), inactiveCaptionText));
    EXPECT_TRUE(alike(GetPixel(dc, 2, 18), lightBlue));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace
}  // namespace zef
