#pragma once

#include <string_view>

namespace zef {

// The desktop shell's "open": hands a file name or a web address to the program associated with
// it, with no parameters, no working folder and a normally shown window.
class ShellService {
public:
    virtual ~ShellService() = default;
    // False when the shell says that it cannot open the target (no program for it); true once it
    // has taken it.
    virtual bool Open(std::string_view target) = 0;
};

}  // namespace zef
