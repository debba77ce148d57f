#pragma once

#include "formula/MessageService.h"

namespace zef {

// Message boxes as the window program shows them: caption, text, one OK button, no icon, modal,
// owned by the program's active window (none when no window is active).
class QtMessageService : public MessageService {
public:
    void ShowMessage(std::string_view caption, std::string_view text) override;
};

}  // namespace zef
