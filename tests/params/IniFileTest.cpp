/*
 * Tests for IniFile and IniEncodingOf on raw file bytes, built in Windows-1251 through Cp, in
 * UTF-8 with or without its mark, or in UTF-16LE through U16. Value must find a key in the first
 * section of its name, matching names after trimming and case folding, and return the trimmed,
 * unquoted value as UTF-8, cut at a nul or after 2047 characters. SetValue must rewrite or add
 * only the key's line and keep every other byte and the file's encoding. IniEncodingOf decides
 * that encoding from the bytes alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "encoding/Cp1251.h"
#include "params/IniFile.h"

namespace zef {
namespace {

using namespace std::string_literals;

// Test files are written here in UTF-8 and turned into the file's Windows-1251 bytes.
std::string Cp(std::string_view utf8) { return EncodeCp1251(utf8); }

// Builds strings of multibyte letters, so the 2047 cut can be checked in characters rather than
// bytes.
std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The mark a text editor may put before UTF-8 text.
const std::string kUtf8Mark = "\xEF\xBB\xBF";

// A file saved as "Unicode" by a text editor: FF FE, then UTF-16LE units.
std::string U16(std::u16string_view text)
{
    // Surrogate pairs need no handling here: a u"" literal already holds a character beyond U+FFFF
    // as two units, and each unit is written low byte first.
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// value is nullopt where the key must not be found, which is told apart from an empty value.
struct ReadCase {
    const char* name;
    std::string bytes;
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

TEST(IniFileValue, ReadsAsTheProfileFunctionsDo)
{
    // Longer than the 2047 characters Value keeps.
    const std::string longValue(3000, '7');
    // Names match after blanks and tabs are trimmed on both sides and the case of Latin and
    // Cyrillic letters is folded, Ё and the Ukrainian letters included. Only the first section of
    // a name and the first of duplicate keys count. A value is trimmed, then loses one pair of
    // matching quotes, keeping the blanks inside them. A Windows-1251 file with a UTF-8 mark is
    // read as Windows-1251, so the mark bytes stand before the first bracket and that header is
    // not seen. Cut example: 2046 ones then яя make 2048 characters, so one я remains.
    const ReadCase cases[] = {
        {"key in its section", Cp("[save]\r\nКПД=85\r\n"), "save", "КПД", "85"},
        {"blanks around key and value", Cp("[save]\r\n  КПД \t=  8 5 \t\r\n"), "save", "КПД", "8 5"},
        {"blanks around the section", Cp("  [ save ]  \r\nКПД=85"), "save", "КПД", "85"},
        {"blanks around the asked names", Cp("[save]\r\nКПД=85"), " save ", " КПД\t", "85"},
        {"latin case of the section", Cp("[SaVe]\r\nКПД=85"), "save", "КПД", "85"},
        {"cyrillic case of the key", Cp("[save]\r\nкпд=85"), "save", "КПД", "85"},
        {"yo case of the key", Cp("[save]\r\nЁмкость=5"), "save", "ёмкость", "5"},
        {"ukrainian letters fold", Cp("[save]\r\nЇЄІҐ=5"), "save", "їєіґ", "5"},
        {"lf line ends", Cp("[a]\nКПД=1\n[save]\nКПД=85\n"), "save", "КПД", "85"},
        {"lone cr line ends", Cp("[a]\rКПД=1\r[save]\rКПД=85\r"), "save", "КПД", "85"},
        {"mixed line ends", Cp("[save]\r\rx=1\n\r\nКПД=85"), "save", "КПД", "85"},
        {"first of duplicate keys", Cp("[save]\r\nКПД=1\r\nКПД=2\r\n"), "save", "КПД", "1"},
        {"only the first section of a name", Cp("[save]\r\nx=1\r\n[SAVE]\r\nКПД=2"), "save", "КПД", std::nullopt},
        {"key of another section", Cp("[other]\r\nКПД=1\r\n[save]\r\n"), "save", "КПД", std::nullopt},
        {"key before any section", Cp("КПД=1\r\n[save]\r\nx=2"), "save", "КПД", std::nullopt},
        {"missing section", Cp("[other]\r\nКПД=1"), "save", "КПД", std::nullopt},
        {"empty file", "", "save", "КПД", std::nullopt},
        {"empty value", Cp("[save]\r\nКПД=\r\n"), "save", "КПД", ""},
        {"blank value", Cp("[save]\r\nКПД=   \r\n"), "save", "КПД", ""},
        {"value holding an equals sign", Cp("[save]\r\nКПД=a=b\r\n"), "save", "КПД", "a=b"},
        {"double quotes are dropped", Cp("[save]\r\nКПД=\" 85 \"\r\n"), "save", "КПД", " 85 "},
        {"single quotes are dropped", Cp("[save]\r\nКПД='85'"), "save", "КПД", "85"},
        {"empty double quotes read empty", Cp("[save]\r\nКПД=\"\"\r\n"), "save", "КПД", ""},
        {"unmatched quotes are kept", Cp("[save]\r\nКПД=\"85'"), "save", "КПД", "\"85'"},
        {"a lone quote is kept", Cp("[save]\r\nКПД=\""), "save", "КПД", "\""},
        {"line without equals is no key", Cp("[save]\r\nКПД\r\nКПД=85"), "save", "КПД", "85"},
        {"text after the header", Cp("[save] ; kept\r\nКПД=85"), "save", "КПД", "85"},
        {"header without closing bracket", Cp("[save\r\nКПД=85"), "save", "КПД", std::nullopt},
        {"comment line", Cp("[save]\r\n;КПД=1\r\nКПД=85"), "save", "КПД", "85"},
        {"cyrillic value", Cp("[save]\r\nКПД=девяносто два"), "save", "КПД", "девяносто два"},
        {"undefined byte in a value", "[save]\r\nx=\x98", "save", "x", "\xC2\x98"},
        {"a nul ends the value", "[save]\r\nx=6"s + '\0' + " 0\r\n", "save", "x", "6"},
        {"a nul ends a quoted value", "[save]\r\nx=\"6"s + '\0' + "0\"\r\n", "save", "x", "6"},
        {"a nul first leaves it empty", "[save]\r\nx="s + '\0' + "6\r\n", "save", "x", ""},
        {"utf-8 key in its section", "[a]\r\nКПД=1\r\n[save]\r\nКПД=85\r\n", "save", "КПД", "85"},
        {"utf-8 mark before the first header", kUtf8Mark + "[save]\r\nКПД=85", "save", "КПД", "85"},
        {"utf-8 mark before ascii", kUtf8Mark + "[save]\r\nx=1", "save", "x", "1"},
        {"utf-8 names compare as in windows-1251", "[SAVE]\nкпд = \"8 5\" \nЁмкость=5", "save", "ёМКОСТЬ", "5"},
        {"utf-8 value outside the code page", "[save]\r\nx=€ ä ✓ 𝛑", "save", "x", "€ ä ✓ 𝛑"},
        {"utf-8 value cut at 2047 characters", "[save]\r\nx=" + Repeated("я", 3000), "save", "x", Repeated("я", 2047)},
        {"utf-8 mark before windows-1251 text hides the first header", kUtf8Mark + Cp("[save]\r\nКПД=85"), "save",
         "КПД", std::nullopt},
        {"utf-16 key in its section", U16(u"[a]\r\nКПД=1\r\n[save]\r\nКПД=85\r\n"), "save", "КПД", "85"},
        {"utf-16 names compare as in windows-1251", U16(u"[SAVE]\nкпд = \"8 5\" \n"), "save", "КПД", "8 5"},
        {"utf-16 value outside the code page", U16(u"[save]\r\nx=€ ä ✓ 𝛑"), "save", "x", "€ ä ✓ 𝛑"},
        {"utf-16 nul ends the value", U16(std::u16string(u"[save]\r\nx=6") + u'\0' + u" 0"), "save", "x", "6"},
        {"utf-16 value cut at 2047 units", U16(u"[save]\r\nx=" + std::u16string(3000, u'я')), "save", "x",
         Repeated("я", 2047)},
        {"utf-16 file of odd length", U16(u"[save]\r\nКПД=85\r\n") + "\x41", "save", "КПД", "85"},
        {"utf-16 missing key", U16(u"[save]\r\nx=1"), "save", "КПД", std::nullopt},
        {"ctrl-z at the end", Cp("[save]\r\nКПД=85\x1A"), "save", "КПД", "85"},
        {"value cut at 2047 characters", Cp("[save]\r\nКПД=" + longValue), "save", "КПД", longValue.substr(0, 2047)},
        {"cut counts characters, not utf-8 bytes", Cp("[save]\r\nx=" + std::string(2046, '1') + "яя"), "save", "x",
         std::string(2046, '1') + "я"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The optional comparison tells a missing key from an empty value, so each expected value
        // pins both.
        EXPECT_EQ(IniFile(c.bytes).Value(c.section, c.key), c.value);
    }
}

// before and after are whole files; every case writes to section save.
struct WriteCase {
    const char* name;
    std::string before;
    const char* key;
    const char* value;
    std::string after;
};

TEST(IniFileSetValue, ChangesOnlyTheKeysLine)
{
    // A replaced line is rewritten in the key's given spelling as key=value ending in CR LF,
    // whatever the file's other line ends are, and those stay as they were. A new key goes after
    // its section's last non-blank line, a comment counting, and before any blank lines. A missing
    // section is appended at the end, after a CR LF when the last line has none. CR and LF in a
    // value each become one blank, so 9, CR LF, [x], LF, 5 gives three blanks. In Windows-1251 a
    // character the code page lacks, such as ä, becomes ?.
    const WriteCase cases[] = {
        {"replaced in place", Cp("[a]\r\nКПД=1\r\n[save]\r\nx=1\r\nКПД=92\r\ny=2\r\n"), "КПД", "95",
         Cp("[a]\r\nКПД=1\r\n[save]\r\nx=1\r\nКПД=95\r\ny=2\r\n")},
        {"replaced line takes the written spelling", Cp("[save]\r\n  кпд = 92  \r\n"), "КПД", "95",
         Cp("[save]\r\nКПД=95\r\n")},
        {"other lf line ends stay", Cp("[save]\nx=1\nКПД=92\ny=2\n"), "КПД", "95", Cp("[save]\nx=1\nКПД=95\r\ny=2\n")},
        {"other lone cr line ends stay", Cp("[save]\rКПД=92\ry=2\r"), "КПД", "95", Cp("[save]\rКПД=95\r\ny=2\r")},
        {"first of duplicate keys replaced", Cp("[save]\r\nКПД=1\r\nКПД=2\r\n"), "КПД", "95",
         Cp("[save]\r\nКПД=95\r\nКПД=2\r\n")},
        {"last line without an end", Cp("[save]\r\nКПД=92"), "КПД", "95", Cp("[save]\r\nКПД=95\r\n")},
        {"added after the last non-blank line", Cp("[save]\r\nx=1\r\n;note\r\n\r\n  \r\n[b]\r\n"), "КПД", "95",
         Cp("[save]\r\nx=1\r\n;note\r\nКПД=95\r\n\r\n  \r\n[b]\r\n")},
        {"added to an empty section", Cp("[save]\r\n[b]"), "КПД", "95", Cp("[save]\r\nКПД=95\r\n[b]")},
        {"added after a header without an end", Cp("[save]"), "КПД", "95", Cp("[save]\r\nКПД=95\r\n")},
        {"added to the first of two sections", Cp("[save]\nx=1\n[save]\ny=1\n"), "КПД", "95",
         Cp("[save]\nx=1\nКПД=95\r\n[save]\ny=1\n")},
        {"section added at the end", Cp("[a]\r\nx=1\r\n\r\n"), "КПД", "95",
         Cp("[a]\r\nx=1\r\n\r\n[save]\r\nКПД=95\r\n")},
        {"section added after a line without an end", Cp("[a]\r\nx=1"), "КПД", "95",
         Cp("[a]\r\nx=1\r\n[save]\r\nКПД=95\r\n")},
        {"key of another section untouched", Cp("КПД=1\r\n[a]\r\nКПД=2\r\n"), "КПД", "95",
         Cp("КПД=1\r\n[a]\r\nКПД=2\r\n[save]\r\nКПД=95\r\n")},
        {"empty file", "", "КПД", "95", Cp("[save]\r\nКПД=95\r\n")},
        {"empty value", Cp("[save]\r\nКПД=92\r\n"), "КПД", "", Cp("[save]\r\nКПД=\r\n")},
        {"line breaks in the value become blanks", "", "КПД", "9\r\n[x]\n5", Cp("[save]\r\nКПД=9  [x] 5\r\n")},
        {"characters outside the code page", "", "КПД", "5€ä", Cp("[save]\r\nКПД=5€?\r\n")},
        {"utf-16 replaced in place, neighbours kept", U16(u"[a]\nКПД=1\n[save]\nкпд=92\nз=✓\n"), "КПД", "95",
         U16(u"[a]\nКПД=1\n[save]\nКПД=95\r\nз=✓\n")},
        {"utf-16 added to its section", U16(u"[save]\r\nx=1\r\n\r\n[b]\r\n"), "КПД", "9 ä",
         U16(u"[save]\r\nx=1\r\nКПД=9 ä\r\n\r\n[b]\r\n")},
        {"utf-16 section added at the end", U16(u"[a]\r\nx=1"), "КПД", "95",
         U16(u"[a]\r\nx=1\r\n[save]\r\nКПД=95\r\n")},
        {"utf-16 odd last byte stays last", U16(u"[save]\r\n") + "\x41", "КПД", "95",
         U16(u"[save]\r\nКПД=95\r\n") + "\x41"},
        {"utf-16 empty file is only the mark", U16(u""), "КПД", "95", U16(u"[save]\r\nКПД=95\r\n")},
        {"utf-8 replaced in place, neighbours kept", "[a]\nКПД=1\n[save]\nкпд=92\nз=✓\n", "КПД", "95",
         "[a]\nКПД=1\n[save]\nКПД=95\r\nз=✓\n"},
        {"utf-8 added to its section, mark kept", kUtf8Mark + "[save]\r\nx=1\r\n\r\n[b]\r\n", "КПД", "9 ä",
         kUtf8Mark + "[save]\r\nx=1\r\nКПД=9 ä\r\n\r\n[b]\r\n"},
        {"utf-8 section added at the end", "[другое]\r\nx=1", "КПД", "95", "[другое]\r\nx=1\r\n[save]\r\nКПД=95\r\n"},
        {"utf-8 mark before ascii stays utf-8", kUtf8Mark + "[a]\r\n", "КПД", "95",
         kUtf8Mark + "[a]\r\n[save]\r\nКПД=95\r\n"},
        {"ascii alone is written as windows-1251", "[a]\r\n", "КПД", "95", Cp("[a]\r\n[save]\r\nКПД=95\r\n")},
        {"utf-16 characters beyond U+FFFF", U16(u"[save]\r\n"), "КПД", "🔥𐐀", U16(u"[save]\r\nКПД=🔥𐐀\r\n")},
        {"binary neighbours kept", "\0\xFF\r\n[save]\r\n\x98\0=\x01\r\n"s, "КПД", "95",
         "\0\xFF\r\n[save]\r\n\x98\0=\x01\r\n\xCA\xCF\xC4=95\r\n"s},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini(c.before);
        EXPECT_TRUE(ini.SetValue("save", c.key, c.value));
        // Bytes returns the whole file, so the comparison also checks that no other byte moved.
        EXPECT_EQ(ini.Bytes(), c.after);
    }
}

TEST(IniFileSetValue, WrittenValuesReadBack)
{
    // One IniFile is written over and over. Each value must read back through a lower-case key and
    // leave the other section's key of the same name alone; [save] and ;x show that a value is
    // never taken for a header or a comment.
    IniFile ini(Cp("[other]\r\nКПД=1\r\n"));
    const char* values[] = {"95", "", "1.2", "девяносто", "a=b", "[save]", ";x"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(ini.SetValue("save", "КПД", value));
        EXPECT_EQ(ini.Value("save", "кпд"), value);
        EXPECT_EQ(ini.Value("other", "КПД"), "1");
    }
}

// Characters beyond U+FFFF are two UTF-16 units in the file (a surrogate pair) and come back as
// themselves, in either Unicode encoding.
TEST(IniFileSetValue, CharactersBeyondTheBasicPlaneReadBack)
{
    // The three Unicode forms: UTF-16 with its mark, UTF-8 without a mark (detected from the
    // non-ASCII check mark), and the UTF-8 mark before plain ASCII.
    const std::string files[] = {U16(u"[a]\r\n"), "[a]\r\nз=✓\r\n", kUtf8Mark + "[a]\r\n"};
    // \U0010FFFF is the last code point, written as the highest surrogate pair.
    const char* values[] = {"🔥", "𐐀", "a🔥b𐐀c", "𝛑 \U0010FFFF"};
    for (const std::string& file : files) {
        for (const char* value : values) {
            SCOPED_TRACE(value);
            IniFile ini(file);
            ASSERT_TRUE(ini.SetValue("save", "КПД", value));
            // Rereading from Bytes sends the check through encoding detection again rather than
            // through the object that wrote it.
            EXPECT_EQ(IniFile(ini.Bytes()).Value("save", "КПД"), value);
        }
    }
}

TEST(IniFileEncoding, IsTheFilesOwn)
{
    // FF FE at the start means UTF-16LE whatever follows. Otherwise the file is UTF-8 when it has
    // the mark or non-ASCII bytes and every byte fits a complete UTF-8 sequence. One invalid or
    // cut-off sequence, even after a mark, means Windows-1251, as do ASCII alone and the empty
    // file. Windows-1251 letters whose bytes happen to form valid UTF-8 are therefore taken as
    // UTF-8.
    const struct {
        const char* name;
        std::string bytes;
        IniEncoding encoding;
    } cases[] = {
        {"empty file", "", IniEncoding::Windows1251},
        {"ascii alone", "[save]\r\nx=1\r\n", IniEncoding::Windows1251},
        {"windows-1251 cyrillic", Cp("[save]\r\nКПД=85\r\n"), IniEncoding::Windows1251},
        {"windows-1251 that reads as one utf-8 letter", Cp("Р°"), IniEncoding::Utf8},
        {"utf-8 cyrillic", "[save]\r\nКПД=85\r\n", IniEncoding::Utf8},
        {"utf-8 mark and ascii", kUtf8Mark + "[save]\r\n", IniEncoding::Utf8},
        {"utf-8 mark alone", kUtf8Mark, IniEncoding::Utf8},
        {"utf-8 with one windows-1251 byte", "[save]\r\nКПД=85\r\n" + Cp("я"), IniEncoding::Windows1251},
        {"utf-8 cut in a sequence", "[save]\r\nx=\xD0", IniEncoding::Windows1251},
        {"utf-8 mark before windows-1251", kUtf8Mark + Cp("КПД"), IniEncoding::Windows1251},
        {"utf-16 mark", U16(u"[save]"), IniEncoding::Utf16Le},
        {"utf-16 mark and then utf-8 bytes", "\xFF\xFEКПД", IniEncoding::Utf16Le},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniEncodingOf(c.bytes), c.encoding);
    }
}

TEST(IniFileSetValue, RefusesNamesThatCouldNotBeReadBack)
{
    // Each refused name would split differently when read: an equals sign ends the key, a leading
    // bracket starts a header, and a line break ends the line. SetValue must return false and
    // change no byte.
    const struct {
        const char* name;
        const char* section;
        const char* key;
    } cases[] = {
        {"equals sign in the key", "save", "a=b"},
        {"key like a header", "save", "[x]"},
        {"line break in the key", "save", "a\nb"},
        {"line break in the section", "sa\rve", "КПД"},
    };
    const std::string before = Cp("[save]\r\nКПД=92\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini(before);
        EXPECT_FALSE(ini.SetValue(c.section, c.key, "1"));
        EXPECT_EQ(ini.Bytes(), before);
    }
}

TEST(IniFileBadInput, BinaryJunkNeitherCrashesNorLosesBytes)
{
    // A fixed seed gives the same 4096 random bytes for each round on every run, so a failure
    // repeats.
    std::mt19937 random(20240611);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        std::string junk(4096, '\0');
        for (char& c : junk)
            c = static_cast<char>(random() % 256);
        // Reading junk only has to not crash; its result is not checked.
        IniFile ini(junk);
        (void)ini.Value("save", "КПД");
        ASSERT_TRUE(ini.SetValue("save", "КПД", "95"));
        EXPECT_EQ(ini.Value("save", "КПД"), "95");
        // The junk must stay a prefix of the new bytes, so adding the section changed nothing
        // before it.
        EXPECT_EQ(ini.Bytes().substr(0, junk.size()), junk)
            << "junk holds no [save] header, so the section is added at the end";
    }
}

TEST(IniFileBadInput, TenMegabyteLineIsCutWhenReadAndKeptWhenWriting)
{
    // One 10 MiB line comes before the key. Reading cuts that value to 2047 characters, while
    // writing another key must put the whole line back, so the cut applies to reading only.
    const std::string huge(10 * 1024 * 1024, 'x');
    const std::string before = Cp("[save]\r\nbig=") + huge + Cp("\r\nКПД=85\r\n");
    IniFile ini(before);
    EXPECT_EQ(ini.Value("save", "КПД"), "85");
    EXPECT_EQ(ini.Value("save", "big"), huge.substr(0, 2047));
    ASSERT_TRUE(ini.SetValue("save", "КПД", "95"));
    EXPECT_EQ(ini.Bytes(), Cp("[save]\r\nbig=") + huge + Cp("\r\nКПД=95\r\n"));
}

}  // namespace
}  // namespace zef
