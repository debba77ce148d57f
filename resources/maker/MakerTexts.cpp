/*
 * Gives the maker details their wording in the built-in texts and fills a Windows-1251 template
 * with it: the template is decoded to UTF-8, its placeholders are filled, and the result is
 * encoded back.
 */
#include "resources/maker/MakerTexts.h"

#include "encoding/Cp1251.h"

namespace zef {

PlaceholderValues MakerLines(const MakerDetails& details, std::string_view aboutPageFile)
{
    const std::string invitation =
        "Если программа оказалась Вам полезной, Вы можете поблагодарить авторов добровольным платежом";
    PlaceholderValues lines;
    // Each of the four keys is set whether or not its detail is given, so a template may use any
    // of them.
    lines["MAKER_SITE_LINE"] = !details.site.empty() ? details.site
                                                     : "Страница программы: «О программе», файл " +
                                                           std::string(aboutPageFile) + " в папке программы";
    lines["MAKER_EMAIL_LINE"] = !details.email.empty() ? details.email : "Адрес электронной почты не указан.";
    // The invitation stays one sentence either way: it continues with the payment details after a
    // full stop, or with a clause saying they are not given.
    lines["PAYMENT_INVITATION_LINE"] =
        !details.paymentDetails.empty() ? invitation + ". Реквизиты для платежа: " + details.paymentDetails
                                        : invitation + ", но реквизиты для платежа в этой сборке программы не указаны.";
    lines["PAYMENT_PAGE_LINE"] = !details.paymentPage.empty()
                                     ? "Способы оплаты описаны на странице " + details.paymentPage
                                     : "Страница с описанием способов оплаты не указана.";
    return lines;
}

std::optional<std::string> FillBuiltInText(std::string_view cp1251Template, const PlaceholderValues& lines,
                                           std::string& error)
{
    std::string text = DecodeCp1251(cp1251Template);
    if (!FillPlaceholders(text, lines, error))
        return std::nullopt;
    std::string bytes = EncodeCp1251(text);
    // The maker values are UTF-8 and may hold characters the code page lacks, which shows up as a
    // mismatch after encoding and decoding again.
    if (DecodeCp1251(bytes) != text) {
        error = "a line holds a character that Windows-1251 does not have";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace zef
