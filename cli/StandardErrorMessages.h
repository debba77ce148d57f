#pragma once

#include <string>
#include <string_view>

#include "platform/MessageService.h"

namespace zef::cli {

// The window's message boxes as lines on standard error: "zef-calc: [where: ]caption: text",
// with the line breaks of the text turned into blanks. Every line is one line as Printable
// shows it: no control character of a name or value reaches the terminal.
class StandardErrorMessages : public MessageService {
public:
    void ShowMessage(std::string_view caption, std::string_view text) override;

    // Where the following messages come from (a file and line of a batch), or nothing.
    void SetPlace(std::string place) { place_ = std::move(place); }

    // Prints a line of zef-calc's own under the present place.
    void Report(std::string_view text) const;

private:
    std::string place_;
};

}  // namespace zef::cli
