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
    const auto dispatch = [&window](MSG& message) {
        if (window.TakeShortcut(message) || window.TakeDialogKeys(message))
            return;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    };
    MSG message;
    // The window paints first. Once it has nothing else to do (no message waiting; the empty wait
    // also tells Windows that it now waits for input), it builds what it does not show yet.
    do {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return 0;
            dispatch(message);
        }
    } while (MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE) != WAIT_TIMEOUT);
    window.FinishBuilding();
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch(message);
    return 0;
}
