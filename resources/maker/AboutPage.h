#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "resources/maker/MakerDetails.h"

namespace zef {

// What the page "О программе" shows besides its fixed sections. Texts are UTF-8 with "\n" line
// ends: the description and the licence as the help windows show them.
struct AboutPageContent {
    std::string version;
    std::string description;
    std::string licence;
    MakerDetails maker;
};

// The page "О программе" made from its HTML template, whose placeholders @VERSION@,
// @DESCRIPTION@, @LICENCE@ and @CONTACTS@ take the version, the description's lines as
// paragraphs, the licence's paragraphs (separated by empty lines) and a list of the maker's
// details, each either linked or said not to be given. Every text is escaped for HTML. Nothing,
// with `error` saying why, when the template holds another placeholder.
std::optional<std::string> FillAboutPage(std::string_view htmlTemplate, const AboutPageContent& content,
                                         std::string& error);

}  // namespace zef
