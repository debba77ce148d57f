// zef.exe: the calculator's window on Windows. "/ih" shows the program's information and ends;
// otherwise the window opens on the zef.ft that the command line names, or on the saved inputs
// beside the program (or in the user's application data folder where that cannot be written),
// and saves them when it closes.

#include <windows.h>

#include "files/ProgramEnvironment.h"
#include "params/SavedInputsFile.h"
#include "texts/UserTexts.h"
#include "win32/DesktopServices.h"
#include "win32/InputsFileMenu.h"
#include "win32/MainWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show)
{
    using namespace zef;
    win32::MessageBoxService messages;
    const win32::ProgramRequest request = win32::ReadCommandLine(commandLine);
    if (request.info) {
        messages.ShowMessage(Text(UserText::InfoCaption), Text(UserText::InfoText));
        return 0;
    }
    NamedValueStore store;
    win32::ShellOpenService shell;
    win32::MainWindow window(store, messages, shell, SavedInputsFile::LocationFor(RunningProgramFolder(nullptr)));
    if (!window.Create(instance))
        return 1;
    messages.SetOwner(window.Handle());
    window.LoadInputs(request.inputsFile);
    ShowWindow(window.Handle(), show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.TakeShortcut(message) || window.TakeDialogKeys(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
