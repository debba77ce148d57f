#pragma once

#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/MainWindow.h"

namespace zef {

// What the program's start needs from its surroundings. The saved inputs file's place is asked
// for only on a normal start: the information request never touches it.
struct ProgramServices {
    NamedValueStore& store;
    MessageService& messages;
    ShellService& shell;
    std::function<SavedInputsLocation()> savedInputsLocation;
};

// True when the first argument after the program name is exactly "/ih" (letter case counts).
bool IsInfoRequest(const QStringList& arguments);

// Starts the program as its command line asks: for "/ih" shows "Сделано в HiAsm." with the
// caption "HiAsm Info" and gives no window; otherwise builds the main window, loads the saved
// inputs into it (those of the file that the first argument names, when there is one) and shows
// it. `arguments` begins with the program name.
std::unique_ptr<MainWindow> StartProgram(const QStringList& arguments, const ProgramServices& services);

}  // namespace zef
