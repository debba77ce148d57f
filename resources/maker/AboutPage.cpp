#include "resources/maker/AboutPage.h"

#include "encoding/HtmlEscape.h"
#include "resources/maker/Placeholders.h"

namespace zef {
namespace {

// Each run of non-empty lines becomes one paragraph, its lines kept apart by line breaks; with
// `linePerParagraph`, every non-empty line is a paragraph of its own.
std::string Paragraphs(std::string_view text, bool linePerParagraph)
{
    std::string html;
    bool open = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.find_first_not_of(' ') == std::string_view::npos) {
            if (open)
                html += "</p>\n";
            open = false;
            continue;
        }
        html += open ? "<br>\n" : "<p>";
        html += EscapeHtml(line);
        open = true;
        if (linePerParagraph) {
            html += "</p>\n";
            open = false;
        }
    }
    if (open)
        html += "</p>\n";
    return html;
}

// One list item: `label` and the detail, linked through `hrefPrefix` + detail unless the prefix
// is null, or `notGiven` when the detail is empty.
std::string ContactItem(std::string_view label, const std::string& detail, const char* hrefPrefix,
                        std::string_view notGiven)
{
    if (detail.empty())
        return "<li>" + std::string(notGiven) + "</li>\n";
    const std::string shown = EscapeHtml(detail);
    const std::string linked =
        hrefPrefix ? "<a href=\"" + std::string(hrefPrefix) + shown + "\">" + shown + "</a>" : shown;
    return "<li>" + std::string(label) + ": " + linked + "</li>\n";
}

std::string Contacts(const MakerDetails& maker)
{
    return ContactItem("Сайт", maker.site, "", "Сайт не указан: эта страница и есть страница программы.") +
           ContactItem("Электронная почта", maker.email, "mailto:", "Адрес электронной почты не указан.") +
           ContactItem("Реквизиты для добровольного платежа", maker.paymentDetails, nullptr,
                       "Реквизиты для платежа не указаны.") +
           ContactItem("Способы оплаты", maker.paymentPage, "", "Страница с описанием способов оплаты не указана.");
}

}  // namespace

std::optional<std::string> FillAboutPage(std::string_view htmlTemplate, const AboutPageContent& content,
                                         std::string& error)
{
    const PlaceholderValues values{
        {"VERSION", EscapeHtml(content.version)},
        {"DESCRIPTION", Paragraphs(content.description, true)},
        {"LICENCE", Paragraphs(content.licence, false)},
        {"CONTACTS", Contacts(content.maker)},
    };
    std::string page(htmlTemplate);
    if (!FillPlaceholders(page, values, error))
        return std::nullopt;
    return page;
}

}  // namespace zef
