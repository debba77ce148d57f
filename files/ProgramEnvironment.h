#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zef {

// The program's arguments after its own name, as UTF-8 texts. On Windows they are read from the
// wide command line, so that a Cyrillic file name arrives whole whatever the console's code page.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard streams carry the program's UTF-8 bytes as they are: on Windows the console
// shows them as UTF-8, and a file or pipe they are sent to gets the same bytes as on Linux, line
// ends included. Nothing to do elsewhere.
void UseUtf8StandardStreams();

// The folder of the running program's file (`argv0`, the name it was started by, where the
// system cannot tell).
std::filesystem::path RunningProgramFolder(const char* argv0);

}  // namespace zef
