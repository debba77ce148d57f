#pragma once

#include <string>
#include <system_error>
#include <utility>

#include "files/FileBytes.h"

namespace zef {

// How ReadFileBytes, on either system, tells its caller why a read failed with the error number
// `failure`: `reason` (when given) receives `text`, `error` (when given) the error number.
inline FileRead TellReadFailure(FileRead outcome, int failure, std::string text, std::string* reason,
                                std::error_code* error)
{
    if (reason)
        *reason = std::move(text);
    if (error)
        *error = std::error_code(failure, std::generic_category());
    return outcome;
}

// The system's text for the error number `failure`.
inline std::string SystemText(int failure) { return std::generic_category().message(failure); }

}  // namespace zef
