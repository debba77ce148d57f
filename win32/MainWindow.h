#pragma once

// The calculator's main window on the Windows API: the view of the core's Calculator. Each user
// action goes to the calculator; the window shows the texts that come back, and the message
// boxes come through the message service. Positions and sizes are WindowLayout's.

#include <windows.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "calc/core/SiteButtonSlideSteps.h"
#include "params/NamedValueStore.h"
#include "params/SavedInputsFile.h"
#include "platform/MessageService.h"
#include "platform/ShellService.h"
#include "report/core/ReportRun.h"
#include "session/Calculator.h"
#include "session/InputsFileSession.h"
#include "win32/HelpWindow.h"
#include "win32/MakerSite.h"
#include "win32/MenuBarLook.h"
#include "win32/RoomVolumeWindow.h"
#include "win32/WindowFonts.h"

namespace zef::win32 {

class MainWindow {
public:
    // The site button opens `makerSite` with the shell; without one, the about window.
    MainWindow(NamedValueStore& store, MessageService& messages, ShellService& shell, SavedInputsLocation savedInputs,
               std::string_view makerSite = BuildMakerSite());
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window with the controls its first paint shows, hidden; false when Windows
    // refused it.
    bool Create(HINSTANCE instance);
    // Builds what the first paint does not show: the three result pages behind the first tab and
    // the hints. The message loop calls it once the shown window has nothing else to do; whatever
    // needs them before (a calculation, a tab change) builds them first. Done once.
    void FinishBuilding();
    // The creation step: the saved inputs (those of `named`, a file named on the command line,
    // else the user's own) loaded into the named values and shown in the fields; the caption
    // names a named file.
    void LoadInputs(const std::filesystem::path& named = {});

    // Where "Открыть…" and "Сохранить как…" ask for a file: the system's file dialog unless
    // replaced.
    void SetAskForInputsFile(AskForInputsFile ask) { askForFile_ = std::move(ask); }
    // "Открыть…" and "Сохранить как…" (InputsFileMenu.cpp).
    void OpenInputsFile();
    void SaveInputsAs();

    HWND Handle() const { return window_; }
    // A control by its ControlId; null for none.
    HWND Control(int id) const;
    bool ReportRunning() const { return report_ && report_->IsRunning(); }
    bool SiteButtonSliding() const { return slide_.Running(); }
    const HelpWindow& AboutWindow() const { return about_; }
    const HelpWindow& LicenceWindow() const { return licence_; }
    const RoomVolumeWindow& VolumeWindow() const { return roomVolume_; }
    // The hint windows: the source data's balloons, the result pages' plain boxes.
    HWND BalloonHints() const { return balloonHints_; }
    HWND PlainHints() const { return plainHints_; }
    // The dialog keys (Tab, Escape, Enter) of the main window and the room volume window;
    // returns whether `message` was one.
    bool TakeDialogKeys(MSG& message);

    // The window's own keys, which reach it from the message loop before the focused control:
    // Alt and a help item's first letter, Ctrl+O and Ctrl+Shift+S. Returns whether the key was
    // taken.
    bool TakeShortcut(const MSG& message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CountFieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                                UINT_PTR subclass, DWORD_PTR page);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void BuildControls();
    void BuildSourcePanel();
    void BuildPages();
    void BuildPage(int index);
    void BuildMenu();
    void AttachHints();
    void AttachHint(HWND tips, HWND control, UserText hint);
    void ChangeHint(HWND tips, HWND control, std::string_view text);
    HWND Add(HWND parent, const wchar_t* windowClass, std::string_view text, DWORD style, int id, int left, int top,
             int width, int height, DWORD exStyle = 0);
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    void OnCommand(int id, int code, HWND control);
    void OnSourceFieldChanged(int field);
    void OnCountStep(int page, int delta);
    void RunCalculation();
    void ShowResultTexts();
    void ShowRoomVolume();
    // The source fields' texts and the two lists' choices, as the calculator holds them.
    void ShowSourceData();
    void ShowTitle();
    void ShowTab(int index);
    void StartReport();
    void SlideTick();
    void OpenSite();
    LRESULT DrawItem(const DRAWITEMSTRUCT& item);
    void ReportTick();
    // Closing saves the inputs, or tells why they could not be saved; at the end of the
    // session (logout, shutdown) the message is left out, as nothing may hold the session up.
    void Close(bool endOfSession = false);
    LRESULT ControlColour(HDC dc, HWND control);
    void PaintPanel(HWND panel);
    void PaintProgress(HWND bar);

    Calculator calculator_;
    InputsFileSession inputsFile_;
    AskForInputsFile askForFile_;
    MessageService& messages_;
    ShellService& shell_;
    std::string makerSite_;
    std::unique_ptr<ReportRun> report_;
    int reportPosition_ = 0;
    std::unique_ptr<WindowFonts> fonts_;
    HelpWindow licence_{"Str1", 494, 348, true};
    HelpWindow about_{"Str2", 428, 309, false};
    RoomVolumeWindow roomVolume_;
    MenuBarLook menuBar_;
    SiteButtonSlideSteps slide_;
    HWND window_ = nullptr;
    HINSTANCE instance_ = nullptr;
    int dpi_ = 96;
    std::map<int, HWND> controls_;
    std::array<int, 7> lastCaret_{};  // where a refusal puts each source field's caret back
    bool showing_ = false;            // the window itself is setting a field's text
    bool shutDown_ = false;
    bool finished_ = false;  // the hidden pages and the hints are built
    HWND balloonHints_ = nullptr;
    HWND plainHints_ = nullptr;
    HBRUSH white_ = nullptr;
    HBRUSH lightGreen_ = nullptr;
    HBRUSH lightBlue_ = nullptr;
};

}  // namespace zef::win32
