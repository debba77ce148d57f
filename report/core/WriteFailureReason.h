#pragma once

#include <filesystem>
#include <string>

#include "texts/UserTexts.h"

namespace zef {

// Why a file could not be written, in the words the failure messages use: the system's error
// number `errorNumber` (an errno value) as a short Russian phrase. A number without a phrase of
// its own is named with its digits.
std::string WriteFailureReason(int errorNumber);

// The message that `file` could not be written, the one form for every file the program writes:
// `prefix` (which file it was: the report, the saved inputs), the file's path, and on the next
// line WriteFailureReason.
std::string WriteFailedMessage(UserText prefix, const std::filesystem::path& file, int errorNumber);

}  // namespace zef
