#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "resources/maker/MakerDetails.h"
#include "resources/maker/Placeholders.h"

namespace zef {

// The lines that the maker details give the built-in texts, UTF-8, keyed by their placeholders:
// the licence's last two lines, MAKER_SITE_LINE and MAKER_EMAIL_LINE (the maker's web address
// and e-mail address), and the description's invitation to thank the authors,
// PAYMENT_INVITATION_LINE and PAYMENT_PAGE_LINE (payment details and the page that explains
// them). A detail that is not given is said, in plain Russian, not to be given; without a web
// address the licence names the program's own page, the file `aboutPageFile` beside it.
PlaceholderValues MakerLines(const MakerDetails& details, std::string_view aboutPageFile);

// A built-in text made from its template: `cp1251Template` is Windows-1251 with CR LF line ends
// and the terminating NUL, and so is the result, with `lines` in place of the placeholders.
// Nothing, with `error` saying why, when the template holds a placeholder that `lines` lacks or
// a line has a character that the code page does not.
std::optional<std::string> FillBuiltInText(std::string_view cp1251Template, const PlaceholderValues& lines,
                                           std::string& error);

}  // namespace zef
