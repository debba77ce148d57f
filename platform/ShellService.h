#pragma once

#include <functional>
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
    // The same, for a shell that may learn only after answering that it cannot open the target
    // (the opener it started gives up): it then calls `failedLater` once, later, on the thread of
    // the window's event loop; never after answering false. A shell whose answer is final simply
    // opens.
    virtual bool OpenWatchingForFailure(std::string_view target, [[maybe_unused]] std::function<void()> failedLater)
    {
        return Open(target);
    }
};

}  // namespace zef
