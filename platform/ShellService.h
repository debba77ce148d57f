#pragma once

#include <string_view>

namespace zef {

// The desktop shell's "open": hands a file name or a web address to the program associated with
// it, with no parameters, no working folder and a normally shown window. Nothing comes back.
class ShellService {
public:
    virtual ~ShellService() = default;
    virtual void Open(std::string_view target) = 0;
};

}  // namespace zef
