/*
 * Checks the built-in texts that FindBuiltInText returns. Names resolve to the same stored text
 * whatever their letter case, while unknown, prefix, empty and blank-padded names find nothing.
 * Each text is non-empty Windows-1251 with CRLF line ends only, no NUL inside, a NUL just past its
 * end and no "?". In builds without maker details, it also checks the licence's opening and
 * closing lines and the description's seven lines word for word.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "encoding/Cp1251.h"
#include "report/core/ReportText.h"
#include "resources/BuiltInTexts.h"

namespace zef {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// value() throws when the name is not found, so a missing text fails the calling test instead of
// decoding an empty string.
std::string Decoded(std::string_view name) { return DecodeCp1251(FindBuiltInText(name).value()); }

TEST(BuiltInTextsTest, NamesAreFoundWithoutRegardToLetterCase)
{
    // canonical is the upper-case name whose stored text the lookup must share; an empty canonical
    // means the lookup must fail.
    struct Case {
        const char* name;
        std::string_view lookedUp;
        std::string_view canonical;  // empty: not found
    };
    const Case cases[] = {
        {"UpperCase", "STR1", "STR1"},
        {"LowerCase", "str2", "STR2"},
        {"MixedCase", "Str3", "STR3"},
        {"OtherMixedCase", "sTR4", "STR4"},
        {"UnknownNumber", "STR5", ""},
        {"Prefix", "STR", ""},
        {"Empty", "", ""},
        {"TrailingBlank", "STR1 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = FindBuiltInText(c.lookedUp);
        if (c.canonical.empty()) {
            EXPECT_FALSE(found.has_value());
        } else {
            EXPECT_TRUE(found.has_value());
            // Skips the dereference below when nothing was found; EXPECT_TRUE has already recorded
            // that failure.
            if (!found)
                continue;
            // Comparing data() pointers rather than contents proves that "str2" and "STR2" reach
            // one stored text, not two equal copies.
            EXPECT_EQ(found->data(), FindBuiltInText(c.canonical)->data());
        }
    }
}

TEST(BuiltInTextsTest, EachTextIsCrLfWindows1251EndingAtItsNul)
{
    for (const char* name : {"STR1", "STR2", "STR3", "STR4"}) {
        SCOPED_TRACE(name);
        const std::string_view bytes = FindBuiltInText(name).value();
        EXPECT_FALSE(bytes.empty());
        if (bytes.empty())
            continue;
        EXPECT_EQ(bytes.find('\0'), std::string_view::npos);
        // Reads the byte just past the view, so the text's storage must carry its NUL directly
        // after the last character.
        EXPECT_EQ(bytes.data()[bytes.size()], '\0') << "the terminating NUL follows the text";
        // Checks both directions: every CR must start a CRLF pair and every LF must end one, so a
        // lone CR or a lone LF fails.
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            if (bytes[at] == '\r') {
                EXPECT_EQ(bytes.substr(at, 2), "\r\n") << "at byte " << at;
            }
            if (bytes[at] == '\n') {
                EXPECT_EQ(bytes.substr(at - 1, 2), "\r\n") << "at byte " << at;
            }
        }
        // No character fell back to "?" when the text was converted to the code page.
        EXPECT_EQ(bytes.find('?'), std::string_view::npos);
    }
}

// This build's licence and description; a build that names its maker details has its texts
// checked in test_resources instead.
class BuiltInMakerTextsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp skips every test of this fixture at once.
        if (ZEF_MAKER_DETAILS_GIVEN)
            GTEST_SKIP() << "this build names its maker details";
    }
};

TEST_F(BuiltInMakerTextsTest, LicenceAgreementEndsWithTheMakerAndTheProgramsOwnPage)
{
    const std::string licence = Decoded("STR1");
    EXPECT_THAT(licence, StartsWith("ЛИЦЕНЗИОННОЕ СОГЛАШЕНИЕ КОНЕЧНОГО ПОЛЬЗОВАТЕЛЯ\r\n\r\n"));
    EXPECT_THAT(licence, EndsWith("\r\nТамрис\r\n"
                                  "Страница программы: «О программе», файл zef-about.html в папке программы\r\n"
                                  "Адрес электронной почты не указан."));
}

TEST_F(BuiltInMakerTextsTest, DescriptionHasItsSevenLinesAndNamesNoPaymentDetails)
{
    // ASSERT stops the test before lines[0] to lines[6] are indexed when the count differs.
    const DocumentLines lines = SplitIntoLines(Decoded("STR2"));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0],
              " Программа для расчета сечения жалюзийной (вентиляционной) решетки для помещения "
              "котельной - ZEF.");
    EXPECT_EQ(lines[1],
              "Программа ZEF предназначена для расчета необходимого сечения жалюзийной "
              "(вентиляционной решетки)устанавливаемой в помещении котельной.");
    EXPECT_EQ(lines[2],
              "Все исходные данные введенные в программу после следующего запуска программы "
              "сохраняются.  ");
    EXPECT_EQ(lines[3],
              "Результаты расчета программа выводит на печать в виде готового отчета, который "
              "можно включить в пояснительную записку проекта.");
    EXPECT_EQ(lines[4],
              "Если программа оказалась Вам полезной, Вы можете поблагодарить авторов добровольным "
              "платежом, но реквизиты для платежа в этой сборке программы не указаны.");
    EXPECT_EQ(lines[5], "Страница с описанием способов оплаты не указана.");
    EXPECT_EQ(lines[6],
              "    Ваша помощь будет подспорьем и дополнительным стимулом для разработки новых "
              "программ!");
}

}  // namespace
}  // namespace zef
