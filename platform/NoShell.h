#pragma once

#include <string_view>

#include "platform/ShellService.h"

namespace zef {

// The shell of a front end without a desktop (zef-calc, the web page): it opens nothing. A
// written file is left where it is, or handed over by the front end itself.
class NoShell : public ShellService {
public:
    void Open(std::string_view) override {}
};

}  // namespace zef
