#pragma once

#include <filesystem>

namespace zef {

// The folder that holds the program file. Needs the application object.
std::filesystem::path ProgramFolder();

}  // namespace zef
