/*
 * Checks the four maker details a build is given before they go into the texts. Each non-empty
 * detail is tested for control characters, then for fitting Windows-1251, then for its own form,
 * and the first failure is reported under its setting name.
 */
#include "resources/maker/MakerDetails.h"

#include <algorithm>

#include "encoding/Cp1251.h"

namespace zef {
namespace {

// The cast makes the bytes of multi-byte UTF-8 characters count as 128 and above, not as negative
// values below 0x20.
bool HasControlCharacter(std::string_view text)
{
    // std::any_of rather than its ranges form, which the WebAssembly build's library lacks.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool HasBlankOrQuote(std::string_view text) { return text.find_first_of(" \"'<>\\") != std::string_view::npos; }

bool IsWebAddress(std::string_view text)
{
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme) && text.size() > scheme.size())
            return !HasBlankOrQuote(text);
    }
    return false;
}

bool IsEmailAddress(std::string_view text)
{
    const std::size_t at = text.find('@');
    // There must be exactly one "@", neither first nor last: "a@b" passes, but "@b", "a@" and
    // "a@b@c" fail.
    return at != std::string_view::npos && at > 0 && at + 1 < text.size() &&
           text.find('@', at + 1) == std::string_view::npos && !HasBlankOrQuote(text);
}

bool FitsCodePage(std::string_view text) { return DecodeCp1251(EncodeCp1251(text)) == text; }

}  // namespace

std::string CheckMakerDetails(const MakerDetails& details)
{
    struct Detail {
        const char* name;
        const std::string& value;
        bool (*wellFormed)(std::string_view);
        const char* expected;
    };
    const Detail all[] = {
        {"ZEF_MAKER_SITE", details.site, IsWebAddress, "an http:// or https:// address without blanks"},
        {"ZEF_MAKER_EMAIL", details.email, IsEmailAddress, "an e-mail address with one \"@\" and no blanks"},
        {"ZEF_PAYMENT_DETAILS", details.paymentDetails, nullptr, nullptr},
        {"ZEF_PAYMENT_PAGE", details.paymentPage, IsWebAddress, "an http:// or https:// address without blanks"},
    };
    // Details are checked in the array's order, so the site is named before the e-mail when both
    // fail; the payment details have no form check.
    for (const Detail& detail : all) {
        if (detail.value.empty())
            continue;
        const std::string name = detail.name;
        if (HasControlCharacter(detail.value))
            return name + " holds a line break or another control character";
        if (!FitsCodePage(detail.value))
            return name + " holds a character that Windows-1251 does not have";
        if (detail.wellFormed && !detail.wellFormed(detail.value))
            return name + " must be " + detail.expected;
    }
    return {};
}

}  // namespace zef
