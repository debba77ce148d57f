#pragma once

#include <string>
#include <string_view>

namespace zef {

// `text` as it may stand in HTML the program writes (the report, the page "О программе"): "&",
// "<", ">", '"' and "'" written as character references, so that no text put into a template can
// open or close markup. Every text that fills a placeholder passes here.
std::string EscapeHtml(std::string_view text);

}  // namespace zef
