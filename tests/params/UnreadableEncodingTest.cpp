// A zef.ft whose encoding cannot be read faithfully (bytes that are no UTF-8 in a UTF-8 text,
// UTF-16 without its mark, a binary file) is read as no file, and is never saved to: keys added
// in another encoding would make a file of two. Files of the three encodings read faithfully are
// not taken for one.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <system_error>

#include "encoding/Cp1251.h"
#include "params/ParameterNames.h"
#include "params/SavedInputsFile.h"
#include "params/UnreadableEncoding.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

using namespace std::string_literals;

const std::string kUtf8Inputs = "[save]\r\nКПД=95\r\nмощность котельной=120\r\n";

// A UTF-8 file with a section of notes in Windows-1251 added to it, whose stray bytes outnumber
// the UTF-8 letters many times over: read as Windows-1251, every value would fall back in silence.
std::string WithWindows1251Notes()
{
    std::string notes = "[заметки]\r\n";
    for (int i = 0; i < 10; ++i)
        notes += "котельная встроенная, проверить вентиляцию\r\n";
    return kUtf8Inputs + EncodeCp1251(notes);
}

std::string Utf16(std::u16string_view text, bool bigEndian = false)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

const struct {
    const char* name;
    std::string bytes;
    std::optional<UnreadableEncoding> verdict;
} kFiles[] = {
    {"utf-8", kUtf8Inputs, std::nullopt},
    {"utf-8 with its mark", "\xEF\xBB\xBF" + kUtf8Inputs, std::nullopt},
    {"windows-1251", EncodeCp1251(kUtf8Inputs), std::nullopt},
    // "В»" is C2 BB, a well-formed UTF-8 pair by chance, among Windows-1251 letters.
    {"windows-1251 with a chance utf-8 pair", EncodeCp1251("[save]\r\n; ООО «АВ»\r\nКПД=95\r\n"), std::nullopt},
    {"ascii", "[save]\r\nx=1\r\n", std::nullopt},
    {"ended by ctrl-z, as old editors end a text", EncodeCp1251(kUtf8Inputs) + "\x1A", std::nullopt},
    {"empty", "", std::nullopt},
    {"utf-16le with its mark", "\xFF\xFE" + Utf16(u"[save]\r\nКПД=95\r\n"), std::nullopt},
    {"utf-8 with one stray byte", "[save]\r\nКПД=95\xFF\r\nмощность котельной=120\r\n", UnreadableEncoding::BrokenUtf8},
    {"utf-8 with windows-1251 lines added", kUtf8Inputs + EncodeCp1251("КПД=90\r\nобъем котельной=70\r\n"),
     UnreadableEncoding::BrokenUtf8},
    {"utf-8 with a longer windows-1251 section", WithWindows1251Notes(), UnreadableEncoding::BrokenUtf8},
    {"utf-8 with its mark and one stray byte", "\xEF\xBB\xBF[save]\r\nx=1\xE9\r\n", UnreadableEncoding::BrokenUtf8},
    {"utf-16le without its mark", Utf16(u"[save]\r\nКПД=95\r\nмощность котельной=120\r\n"),
     UnreadableEncoding::Utf16WithoutMark},
    {"utf-16be with its mark", "\xFE\xFF" + Utf16(u"[save]\r\nКПД=95\r\n", true), UnreadableEncoding::Utf16WithoutMark},
    {"binary", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0"s, UnreadableEncoding::Binary},
    {"text with an escape sequence", "[save]\r\nКПД=\x1b[31m95\r\n", UnreadableEncoding::Binary},
};

TEST(UnreadableEncoding, FilesOfEachKind)
{
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(UnreadableEncodingOf(file.bytes), file.verdict);

        const test::TempFolder folder;
        const auto path = folder / "zef.ft";
        test::WriteBytes(path, file.bytes);
        NamedValueStore store;
        SavedInputsFile inputs(store, path);
        inputs.Load();
        EXPECT_EQ(inputs.LoadedUnreadable(), file.verdict);
        std::error_code error;
        const bool saved = inputs.Save(&error);
        if (!file.verdict) {
            EXPECT_TRUE(saved) << error.message();
            continue;
        }
        // Read as no file: the defaults; kept as it is.
        EXPECT_EQ(AsText(store.Bind(names::kEfficiency).Read()), "92");
        EXPECT_EQ(AsText(store.Bind(names::kPower).Read()), "102");
        EXPECT_FALSE(saved);
        EXPECT_EQ(error, std::errc::illegal_byte_sequence);
        EXPECT_EQ(test::ReadBytes(path), file.bytes);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
    }
}

// The program folder's zef.ft that gives a new user file its starting values is left out of that
// file when it cannot be read, and stays as it is.
TEST(UnreadableEncoding, UnreadableStartingValuesAreLeftOutOfTheUsersOwnFile)
{
    const test::TempFolder folder;
    const std::string garbage = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
    test::WriteBytes(folder / "program.ft", garbage);
    NamedValueStore store;
    SavedInputsFile inputs(store, SavedInputsLocation(folder / "own.ft", folder / "program.ft"));
    inputs.Load();
    EXPECT_EQ(inputs.LoadedUnreadable(), UnreadableEncoding::Binary);
    store.Bind(names::kEfficiency).Write(DataValue::Text("95"));
    ASSERT_TRUE(inputs.Save());
    EXPECT_EQ(DecodeCp1251(test::ReadBytes(folder / "own.ft")).substr(0, 8), "[save]\r\n");
    EXPECT_NE(DecodeCp1251(test::ReadBytes(folder / "own.ft")).find("\r\nКПД=95\r\n"), std::string::npos);
    EXPECT_EQ(test::ReadBytes(folder / "program.ft"), garbage);
}

}  // namespace
}  // namespace zef
