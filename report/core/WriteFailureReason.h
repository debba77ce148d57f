#pragma once

#include <string>

namespace zef {

// Why a file could not be written, in the words the report's failure message uses: the system's
// error number `errorNumber` (an errno value) as a short Russian phrase. A number without a
// phrase of its own is named with its digits.
std::string WriteFailureReason(int errorNumber);

}  // namespace zef
