#pragma once

#include <QMessageBox>

#include <memory>

#include "platform/MessageService.h"

namespace zef {

// The message box as the program shows it, not yet shown: caption, text, one OK button, no icon
// (on the box or its button), modal, owned by `owner` (none when null).
std::unique_ptr<QMessageBox> BuildMessageBox(std::string_view caption, std::string_view text, QWidget* owner);

// Message boxes as the window program shows them, owned by the program's active window (none
// when no window is active); ShowMessage returns when the user has closed the box.
class QtMessageService : public MessageService {
public:
    void ShowMessage(std::string_view caption, std::string_view text) override;
};

}  // namespace zef
