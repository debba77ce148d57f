#pragma once

#include <string>
#include <string_view>

namespace zef {

// Who distributes this build of the program, as its build setting names them
// (cmake/MakerDetails.cmake). Each detail is UTF-8; an empty one is not given, and the texts then
// say so instead of naming anyone.
struct MakerDetails {
    std::string site;            // web address opened by the site button: http:// or https://
    std::string email;           // e-mail address for the licence's last line
    std::string paymentDetails;  // where a voluntary payment to the authors goes
    std::string paymentPage;     // web page that explains how to pay: http:// or https://
};

// Empty when every detail can stand in the program's texts; otherwise a sentence naming the
// first detail that cannot and why: an address that is not http or https, an e-mail address
// without its "@", a line break or other control character, or a character that Windows-1251,
// the code page of the built-in texts, does not have.
std::string CheckMakerDetails(const MakerDetails& details);

}  // namespace zef
