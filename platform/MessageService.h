#pragma once

#include <string_view>

namespace zef {

// A modal message box with a caption, a text, one OK button and no icon. Returns when the user
// has closed it. The window program shows a real box; tests record the calls.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;
};

}  // namespace zef
