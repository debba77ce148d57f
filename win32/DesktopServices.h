#pragma once

#include <windows.h>

#include <string_view>

#include "platform/MessageService.h"
#include "platform/ShellService.h"

namespace zef::win32 {

// Message boxes owned by the main window: a caption, a text, one OK button, no icon.
class MessageBoxService : public MessageService {
public:
    void SetOwner(HWND owner) { owner_ = owner; }
    void ShowMessage(std::string_view caption, std::string_view text) override;

private:
    HWND owner_ = nullptr;
};

// The shell's "open" of a file or address, as Explorer opens it.
class ShellOpenService : public ShellService {
public:
    // False when ShellExecute fails, as it does for a file type no program is associated with.
    bool Open(std::string_view target) override;
};

}  // namespace zef::win32
