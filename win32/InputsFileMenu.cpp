/*
 * Holds the desktop side of the inputs file: reading the command line, adding the two menu items,
 * keeping the client area's height under a wrapped menu bar, mapping keys to the items and asking
 * through the system's file dialogs. The shell and dialog functions are looked up by name once, on
 * first use; when one is missing, the caller gets the same result as a failure or a cancel. The
 * window's handlers ask through askForFile_, starting from the file already named, then leave
 * opening or saving to inputsFile_; only on success do they refresh the fields and the title.
 */
#include "win32/InputsFileMenu.h"

#include <commdlg.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "texts/UserTexts.h"
#include "win32/ControlIds.h"
#include "win32/MainWindow.h"
#include "win32/SystemLibrary.h"
#include "win32/Wide.h"

namespace zef::win32 {
namespace {

// The menu item's text without its ellipsis names the dialog.
std::wstring DialogTitle(UserText item)
{
    // "Открыть…" becomes "Открыть"; a text without the ellipsis stays as it is.
    std::wstring title = Wide(Text(item));
    if (!title.empty() && title.back() == L'\u2026')
        title.pop_back();
    return title;
}

}  // namespace

ProgramRequest ReadCommandLine(const wchar_t* commandLine)
{
    ProgramRequest request;
    // No command line, or an empty one, gives the default request: the window on the user's own
    // file.
    if (commandLine == nullptr || *commandLine == L'\0')
        return request;
    // CommandLineToArgvW reads a program name first, by rules of its own: a stand-in takes its place.
    const std::wstring whole = std::wstring(L"zef.exe ") + commandLine;
    static const auto split = SystemFunction<decltype(CommandLineToArgvW)>(L"shell32.dll", "CommandLineToArgvW");
    int count = 0;
    // A missing function or a failed split also gives the default request.
    wchar_t** arguments = split != nullptr ? split(whole.c_str(), &count) : nullptr;
    if (arguments == nullptr)
        return request;
    // Only the first argument counts; further ones are ignored. The match with "/ih" is exact, so
    // "/IH" is taken as a file name.
    if (count > 1) {
        const std::wstring first = arguments[1];
        if (first == L"/ih")
            request.info = true;
        else if (!first.empty())
            request.inputsFile = first;
    }
    // CommandLineToArgvW allocates the array as a single block that LocalFree releases.
    LocalFree(arguments);
    return request;
}

void AppendInputsFileItems(HMENU bar)
{
    AppendMenuW(bar, MF_STRING, kOpenMenuItem, Wide(Text(UserText::OpenMenuItem)).c_str());
    AppendMenuW(bar, MF_STRING, kSaveAsMenuItem, Wide(Text(UserText::SaveAsMenuItem)).c_str());
}

void KeepClientAreaUnderMenu(HWND window, int outerHeight)
{
    // The bar's rows as its items now measure.
    DrawMenuBar(window);
    RECT frame{0, 0, 0, 0};
    // An empty rectangle with a menu comes back as the frame, caption and one-row bar alone: for
    // an outer height of 600 and 60 of these, the wanted client height is 540.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), TRUE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    const int wanted = outerHeight - (frame.bottom - frame.top);
    RECT client{};
    GetClientRect(window, &client);
    // The window only ever grows: a client area of 520 under a two-row bar makes it 20 taller, and
    // a tall enough one leaves it as it is.
    if (client.bottom >= wanted)
        return;
    RECT outer{};
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + wanted - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int InputsFileShortcut(const MSG& message)
{
    // GetKeyState is negative while its key is down: Ctrl must be held and Alt must not, so AltGr,
    // which reports both, presses nothing.
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
        return 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    // Ctrl+Shift+O and Ctrl+S press nothing.
    if (message.wParam == 'O' && !shift)
        return kOpenMenuItem;
    if (message.wParam == 'S' && shift)
        return kSaveAsMenuItem;
    return 0;
}

std::optional<std::filesystem::path> AskWithFileDialog(HWND owner, InputsFileQuestion question,
                                                       const std::filesystem::path& current)
{
    const bool open = question == InputsFileQuestion::Open;
    // The filter is pairs of a description and a pattern, each ending in a NUL.
    std::wstring filter = Wide(Text(UserText::InputsFileKind)) + L" (*.ft)";
    filter += L'\0';
    filter += L"*.ft";
    filter += L'\0';
    const std::wstring title = DialogTitle(open ? UserText::OpenMenuItem : UserText::SaveAsMenuItem);
    // The buffer takes long paths; a start path that does not fit leaves the name field empty, and
    // the zero fill ends a copied one.
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring start = current.wstring();
    if (start.size() < file.size())
        start.copy(file.data(), start.size());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();  // ends with the string's own terminator: two NULs
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"ft";
    dialog.Flags =
        OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    static const auto openDialog = SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    static const auto saveDialog = SystemFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    const auto ask = open ? openDialog : saveDialog;
    // A cancel, a dialog error or a missing function all give nothing.
    if (ask == nullptr || !ask(&dialog))
        return std::nullopt;
    return std::filesystem::path(std::wstring(file.data()));
}

// ---- the window's handlers of the two items

void MainWindow::OpenInputsFile()
{
    // On a cancel or a failed open the fields and title keep what they show.
    const std::optional<std::filesystem::path> file = askForFile_(InputsFileQuestion::Open, inputsFile_.NamedFile());
    if (file && inputsFile_.Open(*file)) {
        ShowSourceData();
        ShowTitle();
    }
}

void MainWindow::SaveInputsAs()
{
    const std::optional<std::filesystem::path> file = askForFile_(InputsFileQuestion::SaveAs, inputsFile_.NamedFile());
    // The title changes only once the file has been saved under its new name.
    if (file && inputsFile_.SaveAs(*file))
        ShowTitle();
}

void MainWindow::ShowTitle() { SetWindowTextW(window_, Wide(inputsFile_.WindowTitle()).c_str()); }

}  // namespace zef::win32
