/*
 * Checks the Windows-1251 conversions against the system's own tables. Each of the 256 bytes must
 * decode as the reference says, survive a decode and encode round trip, and fold case as the
 * Unicode lower case does. Encoding must turn anything the code page lacks, and every bad UTF-8
 * byte, into a question mark.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "encoding/Cp1251.h"
#include "tests/encoding/ReferenceCodePage.h"

namespace zef {
namespace {

// Builds a one-byte string from 0 to 255 through the char cast, so Byte(0xCA) is the single raw
// byte 0xCA on both signed and unsigned char.
std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

TEST(Cp1251, EveryByteDecodesAsTheReferenceTableSays)
{
    // Counts the bytes the reference leaves undefined. The else branch expects that byte to be
    // 0x98, so together with the limit below at most 0x98 may be missing.
    int undefined = 0;
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const auto reference = test::ReferenceDecodeCp1251(byte);
        if (reference) {
            EXPECT_EQ(DecodeCp1251(Byte(byte)), *reference);
        } else {
            ++undefined;
            EXPECT_EQ(byte, 0x98);
        }
    }
    EXPECT_LE(undefined, 1);
    // The byte the code page leaves undefined becomes U+0098, as Windows decodes it.
    EXPECT_EQ(DecodeCp1251("\x98"), "\xC2\x98");
}

TEST(Cp1251, EveryByteSurvivesDecodeAndEncode)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(EncodeCp1251(DecodeCp1251(Byte(byte))), Byte(byte));
        all += static_cast<char>(byte);
    }
    // All 256 bytes in one string check that the encoder reads each decoded character, one to
    // three UTF-8 bytes long, to its exact end and not into the next.
    EXPECT_EQ(EncodeCp1251(DecodeCp1251(all)), all);
}

TEST(Cp1251, EncodesTheProgramsTexts)
{
    EXPECT_EQ(EncodeCp1251("КПД=92"), "\xCA\xCF\xC4=92");
    EXPECT_EQ(EncodeCp1251("Ёё№€"), "\xA8\xB8\xB9\x88");
    EXPECT_EQ(DecodeCp1251("\xCA\xCF\xC4=92"), "КПД=92");
}

struct EncodeCase {
    const char* name;
    std::string utf8;
    std::string bytes;
};

TEST(Cp1251, CharactersOutsideTheCodePageAndBadUtf8BecomeQuestionMarks)
{
    const EncodeCase cases[] = {
        {"latin letter with diaeresis",
         "a\xC3\xA4"
         "b",
         "a?b"},
        {"cjk character", "\xE4\xB8\xAD", "?"},
        {"emoji",
         "1\xF0\x9F\x98\x80"
         "2",
         "1?2"},
        {"greek next to cyrillic", "\xCE\xB1\xD0\xB0", "?\xE0"},
        {"lone continuation byte", "\x80", "?"},
        {"truncated two-byte sequence", "a\xD0", "a?"},
        {"truncated three-byte sequence before text",
         "\xE2\x82"
         "x",
         "??x"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"overlong three-byte nul", "\xE0\x80\x80", "???"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond the last code point", "\xF4\x90\x80\x80", "????"},
        {"invalid lead byte", "\xFF\xFE", "??"},
        {"nul kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeCp1251(c.utf8), c.bytes);
    }
}

// Independent reference for the case folding: the system's Unicode lower case.
TEST(Cp1251, CaseFoldingAgreesWithUnicodeLowerCase)
{
    const auto decoded = [](unsigned char byte) { return DecodeCp1251(std::string(1, static_cast<char>(byte))); };
    int letterPairs = 0;
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        // The folded byte is decoded and reduced to a code point by CodePointOf, since
        // ReferenceLowerCase returns a code point. Bytes without case must fold to themselves.
        const auto folded = FoldCp1251Case(static_cast<unsigned char>(byte));
        EXPECT_EQ(test::CodePointOf(decoded(folded)),
                  test::ReferenceLowerCase(decoded(static_cast<unsigned char>(byte))));
        // A byte counts as one of a letter pair only when folding changes it.
        if (folded != byte)
            ++letterPairs;
    }
    EXPECT_EQ(letterPairs, 26 + 32 + 15);  // Latin, А-Я, and the other capitals (Ё, Ђ, Ѓ, ...)
}

}  // namespace
}  // namespace zef
