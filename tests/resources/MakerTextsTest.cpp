/*
 * Tests the tool chain that turns UTF-8 text sources into the program's Windows-1251 bytes and
 * fills the licence (STR1) and description (STR2) templates and the about page with a
 * distributor's MakerDetails. The helpers read a template as the build made it from
 * ZEF_MADE_TEXTS_DIR. They fill it through FillBuiltInText with MakerLines, naming the page
 * zef-about.html, and split the result back into decoded lines for checking. Other tests call the
 * detail checks, placeholder filling and about-page filling directly. Off Windows, a fixture runs
 * the command-line tool through the shell and checks its exit code and the files it leaves in a
 * temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/Cp1251.h"
#include "resources/BuiltInTexts.h"
#include "resources/maker/AboutPage.h"
#include "resources/maker/BuiltInTextBytes.h"
#include "resources/maker/MakerDetails.h"
#include "resources/maker/MakerTexts.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

// Whether `page` still holds a placeholder: "@", capitals or "_", "@". (Neither std::regex, which
// gives GCC 12 false warnings, nor GoogleTest's own expressions, bracketless on Windows.)
bool HasPlaceholder(std::string_view page)
{
    // Placeholder names take only ASCII capitals and underscore, so a digit or lower-case letter
    // ends the scan and "@a1@" is not counted.
    const auto isNameCharacter = [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; };
    // Every '@' is tried as an opening, and the search resumes one past it rather than past any
    // closing '@'. In "x@ @AB@", the first '@' fails at the blank and "@AB@" is still found.
    for (std::size_t at = page.find('@'); at != std::string_view::npos; at = page.find('@', at + 1)) {
        std::size_t end = at + 1;
        while (end < page.size() && isNameCharacter(page[end]))
            ++end;
        // A name needs at least one character and a closing '@' right after it. "@@" has end equal
        // to at + 1, and "@AB" at the very end runs off the page, so neither is a placeholder.
        if (end > at + 1 && end < page.size() && page[end] == '@')
            return true;
    }
    return false;
}

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const MakerDetails kNothingSet{};
// The fields go in this order: site, e-mail, payment details, payment page, matching the later
// one-field cases. The payment text uses "№", "«" and "»", which Windows-1251 has.
const MakerDetails kAllSet{"https://example.org", "info@example.org", "счет № 1234 в банке «Пример», от 50 рублей",
                           "https://example.org/pay"};

std::string ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps CR LF pairs and the trailing NUL exactly as stored, so byte-for-byte
    // comparisons see them.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A template's program bytes, as the build made them from its UTF-8 source.
std::string Template(const char* name) { return ReadBytes(std::filesystem::path(ZEF_MADE_TEXTS_DIR) / name); }

// The lines of a Windows-1251 text with CR LF line ends and a terminating NUL, decoded.
std::vector<std::string> Lines(std::string_view bytes)
{
    // The terminator is required, and it is checked as a non-fatal expectation before the next
    // line drops it.
    EXPECT_THAT(std::string(bytes), EndsWith(std::string(1, '\0')));
    bytes.remove_suffix(1);
    std::vector<std::string> lines;
    // The piece after the last CR LF is always pushed. "a\r\n" gives two lines, "a" and "", and an
    // empty text gives one empty line.
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find("\r\n", start);
        // When no CR LF is left, end is npos and end - start is huge, so substr takes the rest of
        // the text.
        lines.push_back(DecodeCp1251(bytes.substr(start, end - start)));
        if (end == std::string_view::npos)
            return lines;
        start = end + 2;
    }
}

// Fills a template as the build would, with the about page named zef-about.html. After a recorded
// failure it returns "", so callers can still run their checks.
std::string Filled(const char* templateName, const MakerDetails& details)
{
    std::string error;
    const std::optional<std::string> text =
        FillBuiltInText(Template(templateName), MakerLines(details, "zef-about.html"), error);
    EXPECT_TRUE(text.has_value()) << error;
    return text.value_or("");
}

// The program's bytes of the texts and templates, made from their UTF-8 sources, are the bytes
// the program has always had (data/, kept as they were when the sources were Windows-1251). A
// deliberate change of a text changes its copy in data/ too.
TEST(BuiltInTextBytesTest, MadeBytesAreTheProgramsBytesOfEveryText)
{
    const std::filesystem::path data(ZEF_TEST_DATA_DIR);
    // The view FindBuiltInText gives lacks the terminating NUL that the reference file ends with,
    // so one is appended before comparing.
    for (const char* name : {"STR3", "STR4"}) {
        SCOPED_TRACE(name);
        const std::optional<std::string_view> built = FindBuiltInText(name);
        ASSERT_TRUE(built);
        EXPECT_EQ(std::string(*built) + '\0', ReadBytes(data / (std::string(name) + ".txt")));
    }
    // Templates are compared as made, with placeholders still in them, since filling happens
    // later.
    for (const char* name : {"STR1.txt.in", "STR2.txt.in"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Template(name), ReadBytes(data / name));
    }
}

TEST(BuiltInTextBytesTest, SourceLinesBecomeWindows1251WithCrLfAndANul)
{
    // Each case pairs a UTF-8 source with either the exact bytes expected or nullopt and the exact
    // error text. For instance "a\nб\n" gives a, CR, LF, 0xE1, CR, LF, NUL: seven bytes, with no
    // extra empty line for the final LF.
    const struct {
        const char* name;
        std::string source;
        std::optional<std::string> bytes;  // nullopt: refused
        const char* error;
    } cases[] = {
        {"lines", "a\nб\n", std::string("a\r\n\xe1\r\n\0", 7), ""},
        {"no line end after the last line", "a\n\nb", std::string("a\r\n\r\nb\0", 7), ""},
        {"empty", "", std::string(1, '\0'), ""},
        {"characters of the code page beyond Cyrillic", "«№ 1» — Ёё €",
         std::string("\xab\xb9 1\xbb \x97 \xa8\xb8 \x88\0", 13), ""},
        {"a carriage return", "a\r\nb", std::nullopt, "line 1: a carriage return (the source has LF line ends)"},
        {"a NUL", std::string("a\nb\0", 4), std::nullopt, "line 2: a NUL byte"},
        {"a byte order mark",
         "\xEF\xBB\xBF"
         "a",
         std::nullopt, "line 1: not UTF-8, or a character that Windows-1251 does not have"},
        {"a character the code page lacks", "a\n\nпункт ā", std::nullopt,
         "line 3: not UTF-8, or a character that Windows-1251 does not have"},
        {"not UTF-8", "a\n\xe1", std::nullopt, "line 2: not UTF-8, or a character that Windows-1251 does not have"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // Lengths are given explicitly in the expected strings because they hold an embedded NUL.
        // The error is compared on success too, so an accepted source must leave it empty.
        EXPECT_EQ(BuiltInTextBytes(c.source, error), c.bytes);
        EXPECT_EQ(error, c.error);
    }
}

TEST(MakerTextsTest, LicenceEndsWithTheMakerOrSaysWhatIsNotGiven)
{
    const struct {
        const char* name;
        MakerDetails details;
        const char* siteLine;
        const char* emailLine;
    } cases[] = {
        {"NothingSet", kNothingSet, "Страница программы: «О программе», файл zef-about.html в папке программы",
         "Адрес электронной почты не указан."},
        {"AllSet", kAllSet, "https://example.org", "info@example.org"},
        {"OnlySite",
         {"http://example.org/zef", "", "", ""},
         "http://example.org/zef",
         "Адрес электронной почты не указан."},
    };
    const std::string source = Template("STR1.txt.in");
    // The body runs up to the first CR LF followed by '@', the first line that opens with a
    // placeholder. If there is none, find gives npos and the whole template is kept.
    const std::string body = source.substr(0, source.find("\r\n@"));  // up to the maker's lines
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string licence = Filled("STR1.txt.in", c.details);
        EXPECT_THAT(licence, StartsWith(body));
        const std::vector<std::string> lines = Lines(licence);
        EXPECT_GE(lines.size(), 3u);
        // Skipping here keeps the indexing below in range; the expectation above has already
        // reported the short text.
        if (lines.size() < 3u)
            continue;
        EXPECT_EQ(lines[0], "ЛИЦЕНЗИОННОЕ СОГЛАШЕНИЕ КОНЕЧНОГО ПОЛЬЗОВАТЕЛЯ");
        EXPECT_EQ(lines[lines.size() - 3], "Тамрис");
        EXPECT_EQ(lines[lines.size() - 2], c.siteLine);
        EXPECT_EQ(lines.back(), c.emailLine);
    }
}

TEST(MakerTextsTest, DescriptionInvitesToThankTheAuthorsWithTheGivenDetailsOnly)
{
    const struct {
        const char* name;
        MakerDetails details;
        const char* invitationEnd;
        const char* pageLine;
    } cases[] = {
        {"NothingSet", kNothingSet, ", но реквизиты для платежа в этой сборке программы не указаны.",
         "Страница с описанием способов оплаты не указана."},
        {"AllSet", kAllSet, ". Реквизиты для платежа: счет № 1234 в банке «Пример», от 50 рублей",
         "Способы оплаты описаны на странице https://example.org/pay"},
        {"DetailsWithoutPage",
         {"", "", "счет № 1234", ""},
         ". Реквизиты для платежа: счет № 1234",
         "Страница с описанием способов оплаты не указана."},
    };
    // The unfilled template has seven lines. Filling must change only indexes 4 and 5: the end of
    // the invitation and the payment-page line.
    const std::vector<std::string> source = Lines(Template("STR2.txt.in"));
    ASSERT_EQ(source.size(), 7u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = Lines(Filled("STR2.txt.in", c.details));
        EXPECT_EQ(lines.size(), 7u);
        if (lines.size() != 7u)
            continue;
        for (std::size_t kept : {0, 1, 2, 3, 6})
            EXPECT_EQ(lines[kept], source[kept]) << "line " << kept + 1;
        EXPECT_THAT(lines[4], StartsWith("Если программа оказалась Вам полезной, Вы можете поблагодарить авторов "
                                         "добровольным платежом"));
        EXPECT_THAT(lines[4], EndsWith(c.invitationEnd));
        EXPECT_EQ(lines[5], c.pageLine);
    }
}

TEST(MakerTextsTest, DefaultTextsNameNoAddressOrPaymentOfAnyoneElse)
{
    for (const char* name : {"STR1.txt.in", "STR2.txt.in"}) {
        SCOPED_TRACE(name);
        const std::string text = DecodeCp1251(Filled(name, kNothingSet));
        for (const char* foreign : {"://", "www.", "@", "кошел", "№"})
            EXPECT_THAT(text, Not(HasSubstr(foreign)));
    }
}

TEST(MakerTextsTest, DetailsThatCannotStandInTheTextsAreRefusedByName)
{
    const struct {
        const char* name;
        MakerDetails details;
        const char* setting;  // nullptr: accepted
    } cases[] = {
        {"NothingSet", kNothingSet, nullptr},
        {"AllSet", kAllSet, nullptr},
        {"SiteWithoutScheme", {"www.example.org", "", "", ""}, "ZEF_MAKER_SITE"},
        {"SiteOfAnotherScheme", {"javascript:alert(1)", "", "", ""}, "ZEF_MAKER_SITE"},
        {"SiteOnlyScheme", {"https://", "", "", ""}, "ZEF_MAKER_SITE"},
        {"SiteWithBlank", {"https://example.org/a b", "", "", ""}, "ZEF_MAKER_SITE"},
        {"SiteWithQuote", {"https://example.org/\"x", "", "", ""}, "ZEF_MAKER_SITE"},
        {"EmailWithoutAt", {"", "info.example.org", "", ""}, "ZEF_MAKER_EMAIL"},
        {"EmailWithTwoAts", {"", "a@b@example.org", "", ""}, "ZEF_MAKER_EMAIL"},
        {"EmailWithBlank", {"", "info @example.org", "", ""}, "ZEF_MAKER_EMAIL"},
        {"DetailsOverTwoLines", {"", "", "счет 1234\r\nот 50 рублей", ""}, "ZEF_PAYMENT_DETAILS"},
        {"DetailsOutsideCodePage", {"", "", "счет 1234 中", ""}, "ZEF_PAYMENT_DETAILS"},
        {"PageWithoutScheme", {"", "", "", "example.org/pay"}, "ZEF_PAYMENT_PAGE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty result means accepted; otherwise the message starts with the build setting at
        // fault. Sites need a scheme and something after it, with no blank or quote. E-mail needs
        // exactly one '@' and no blank. Payment details must be one line within Windows-1251.
        const std::string problem = CheckMakerDetails(c.details);
        if (c.setting)
            EXPECT_THAT(problem, StartsWith(c.setting));
        else
            EXPECT_EQ(problem, "");
    }
}

TEST(MakerTextsTest, PlaceholdersAreFilledOnceAndAnUnknownOneIsRefused)
{
    std::string error;
    std::string text = "a@b, @ONE@ and @TWO@@ONE@";
    // Filling is a single pass, so a value that itself holds a placeholder is not expanded again:
    // "@ONE@" becomes "@TWO@" and stays. "a@b" is left alone because "b" is lower case.
    ASSERT_TRUE(FillPlaceholders(text, {{"ONE", "@TWO@"}, {"TWO", "2"}}, error)) << error;
    EXPECT_EQ(text, "a@b, @TWO@ and 2@TWO@");

    std::string unknown = "@ONE@ @THREE@";
    // An unknown name makes the call return false and be named in the error. The text stays
    // unchanged, even the known "@ONE@".
    EXPECT_FALSE(FillPlaceholders(unknown, {{"ONE", "1"}}, error));
    EXPECT_THAT(error, HasSubstr("@THREE@"));
    EXPECT_EQ(unknown, "@ONE@ @THREE@");
}

TEST(MakerTextsTest, AboutPageShowsVersionTextsAndContactsEscaped)
{
    const std::string htmlTemplate = ReadBytes(std::filesystem::path(ZEF_RESOURCES_DIR) / "AboutPage.html.in");
    const struct {
        const char* name;
        MakerDetails details;
        std::vector<const char*> shown;
        std::vector<const char*> notShown;
    } cases[] = {
        {"NothingSet",
         kNothingSet,
         {"<li>Сайт не указан: эта страница и есть страница программы.</li>",
          "<li>Адрес электронной почты не указан.</li>", "<li>Реквизиты для платежа не указаны.</li>"},
         {"href=\"http", "mailto:"}},
        {"AllSet",
         kAllSet,
         {"<li>Сайт: <a href=\"https://example.org\">https://example.org</a></li>",
          "<li>Электронная почта: <a href=\"mailto:info@example.org\">info@example.org</a></li>",
          "<li>Реквизиты для добровольного платежа: счет № 1234 в банке «Пример», от 50 рублей</li>",
          "<a href=\"https://example.org/pay\">"},
         {"не указан"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The inputs carry a leading blank, markup characters, an ampersand and quotes. Each
        // description line becomes its own paragraph, and in the licence a blank line separates
        // paragraphs while a single newline becomes <br>. &, <, > and " are escaped, and the
        // leading blank is kept.
        const AboutPageContent content{"2.5", " Описание <b>\nвторая строка", "СОГЛАШЕНИЕ\n\nпункт & \"условие\"\nещё",
                                       c.details};
        std::string error;
        const std::optional<std::string> page = FillAboutPage(htmlTemplate, content, error);
        EXPECT_TRUE(page.has_value()) << error;
        if (!page)
            continue;
        EXPECT_THAT(*page, HasSubstr("<title>О программе ZEF 2.5</title>"));
        EXPECT_THAT(*page, HasSubstr("<p> Описание &lt;b&gt;</p>\n<p>вторая строка</p>"));
        EXPECT_THAT(*page, HasSubstr("<p>СОГЛАШЕНИЕ</p>\n<p>пункт &amp; &quot;условие&quot;<br>\nещё</p>"));
        EXPECT_THAT(*page, HasSubstr("Язык формул"));
        // Checks that filling left no "@NAME@" anywhere in the page.
        EXPECT_FALSE(HasPlaceholder(*page)) << "no placeholder left";
        for (const char* text : c.shown)
            EXPECT_THAT(*page, HasSubstr(text));
        for (const char* text : c.notShown)
            EXPECT_THAT(*page, Not(HasSubstr(text)));
    }
}

#ifndef _WIN32
// The tool that the build runs, given the details as a distributor would set them.
class MakerTextsTool : public testing::Test {
protected:
    // Each argument is wrapped in single quotes for the POSIX shell, and standard error is
    // discarded. Returns the tool's exit code, or -1 when it did not exit normally, as when ended
    // by a signal.
    int Run(const std::vector<std::string>& arguments)
    {
        std::string command = "'" + std::string(ZEF_MAKER_TEXTS_TOOL) + "'";
        for (const std::string& argument : arguments)
            command += " '" + argument + "'";
        command += " 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Source gives the UTF-8 sources beside the program, Encoded the templates the build made, and
    // Made the outputs in the temporary folder.
    std::string Source(const char* name) { return std::string(ZEF_RESOURCES_DIR) + "/" + name; }
    std::string Encoded(const char* name) { return std::string(ZEF_MADE_TEXTS_DIR) + "/" + name; }
    std::string Made(const char* name) { return (folder / name).string(); }

    test::TempFolder folder;
    // The last setting, --about-page-file, belongs only to the text command; the page command
    // takes all but it.
    const std::vector<std::string> configured{
        "--site=https://example.org", "--email=info@example.org", "--payment-details=счет № 1234; от 50 рублей",
        "--payment-page=https://example.org/pay", "--about-page-file=zef-about.html"};
};

TEST_F(MakerTextsTool, EncodeMakesTheProgramsBytesOfASource)
{
    // encode turns a UTF-8 source into the program's bytes, which must equal the reference copy.
    ASSERT_EQ(Run({"encode", Source("STR3.txt"), Made("STR3.txt")}), 0);
    EXPECT_EQ(ReadBytes(folder / "STR3.txt"), ReadBytes(std::filesystem::path(ZEF_TEST_DATA_DIR) / "STR3.txt"));
}

TEST_F(MakerTextsTool, ConfiguredBuildGetsItsDetailsInTextsAndPage)
{
    // Both templates are filled with the configured details, and the outputs then feed the page
    // command.
    for (const char* name : {"STR1", "STR2"}) {
        std::vector<std::string> arguments{"text", Encoded((std::string(name) + ".txt.in").c_str()),
                                           Made((std::string(name) + ".txt").c_str())};
        arguments.insert(arguments.end(), configured.begin(), configured.end());
        ASSERT_EQ(Run(arguments), 0) << name;
    }
    const std::vector<std::string> licence = Lines(ReadBytes(folder / "STR1.txt"));
    EXPECT_EQ(std::vector<std::string>(licence.end() - 3, licence.end()),
              (std::vector<std::string>{"Тамрис", "https://example.org", "info@example.org"}));
    const std::vector<std::string> description = Lines(ReadBytes(folder / "STR2.txt"));
    ASSERT_EQ(description.size(), 7u);
    EXPECT_THAT(description[4], EndsWith("Реквизиты для платежа: счет № 1234; от 50 рублей"));
    EXPECT_EQ(description[5], "Способы оплаты описаны на странице https://example.org/pay");

    // The page command takes the HTML template, the filled licence, the filled description, the
    // output file and the version.
    std::vector<std::string> page{"page",           Source("AboutPage.html.in"), Made("STR1.txt"),
                                  Made("STR2.txt"), Made("zef-about.html"),      "--version=2.5"};
    // end() - 1 drops --about-page-file, because the page being written is that file.
    page.insert(page.end(), configured.begin(), configured.end() - 1);
    ASSERT_EQ(Run(page), 0);
    const std::string html = ReadBytes(folder / "zef-about.html");
    EXPECT_THAT(html, HasSubstr("<a href=\"https://example.org\">"));
    // The licence's last three lines land in one paragraph, joined by <br>.
    EXPECT_THAT(html, HasSubstr("<p>Тамрис<br>\nhttps://example.org<br>\ninfo@example.org</p>"));
    EXPECT_THAT(html, HasSubstr("Реквизиты для платежа: счет № 1234; от 50 рублей</p>"));
}

TEST_F(MakerTextsTool, RefusedDetailStopsTheBuildWithoutWritingAnything)
{
    // Each refusal exits with 1: a site without a scheme, payment details over two lines, a
    // missing template, and a source with a CR.
    EXPECT_EQ(Run({"text", Encoded("STR1.txt.in"), Made("STR1.txt"), "--site=www.example.org"}), 1);
    EXPECT_EQ(Run({"text", Encoded("STR2.txt.in"), Made("STR2.txt"), "--payment-details=a\nb"}), 1);
    EXPECT_EQ(Run({"text", Source("missing.txt.in"), Made("STR1.txt")}), 1);
    test::WriteBytes(folder / "windows.txt", "a\r\n");
    EXPECT_EQ(Run({"encode", Made("windows.txt"), Made("STR3.txt")}), 1);
    // Only the file the test wrote is left, so none of the refused runs wrote any output, partial
    // or whole.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"windows.txt"});
}
#else
TEST(MakerTextsTool, RunThroughTheShell)
{
    // Without a POSIX shell to run the tool, the suite is reported as skipped rather than absent.
    GTEST_SKIP() << "runs the tool through a POSIX shell; the Windows build runs the tool itself to make its texts";
}
#endif

}  // namespace
}  // namespace zef
