#pragma once

#include <string>
#include <vector>

#include "params/SavedInputsFile.h"

namespace zef::cli {

// The saved inputs that zef-calc reads when no --inputs file is named are the window's: a file
// that is not there yet is normal and the defaults are used, as the window does. A file that is
// there but cannot be read (a folder, a FIFO, a link to nowhere, no right to read it) is passed
// over just as quietly by the window; zef-calc says so. One warning line for each such file of
// `location`, in the order SavedInputsFile::Load tries them (the saved file, then the starting
// values' file while the saved one is not there); none when the file that is read can be read.
std::vector<std::string> SavedInputsWarnings(const SavedInputsLocation& location);

}  // namespace zef::cli
