#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/MessageService.h"

namespace zef {

// A message box as data: the window's caption and text.
struct ShownMessage {
    std::string caption;
    std::string text;

    bool operator==(const ShownMessage&) const = default;
};

// Collects the message boxes of one action, for a front end to show one after the other.
class CollectedMessages : public MessageService {
public:
    void ShowMessage(std::string_view caption, std::string_view text) override;
    std::vector<ShownMessage> Take();

private:
    std::vector<ShownMessage> messages_;
};

}  // namespace zef
