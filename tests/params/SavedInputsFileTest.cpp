/*
 * Tests for SavedInputsFile and for LocationFor. SavedInputsFile loads the seven source values and
 * two choices from section "save" of a zef.ft file into a NamedValueStore and writes them back.
 * LocationFor picks where that file lives and which file gives the starting values. Load accepts
 * CP1251, UTF-8 with or without a mark, or UTF-16LE, reads each key by the kind its named value
 * already has, and falls back to the built-in defaults. Save rewrites only its own keys, keeps
 * every other byte, and on failure reports the reason through an error code and leaves the old
 * file as it was. The POSIX cases run parts in a child process, some under a second account, to
 * check permissions, FIFOs and file size limits.
 */
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "encoding/Cp1251.h"
#include "params/ParameterNames.h"
#include "params/SavedInputsFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Lets the test sources stay in UTF-8 while the bytes written to disk are CP1251.
std::string Cp(std::string_view utf8) { return EncodeCp1251(utf8); }

// The bytes of a file holding only the defaults; saves from texts, from numbers and into a fresh
// config file must all equal it.
std::string Golden() { return ReadBytes(std::filesystem::path(ZEF_TEST_DATA_DIR) / "defaults.ft"); }

// The seven source values, in the file's order, with their built-in defaults.
struct Source {
    const char* name;
    const char* defaultText;
    double number;
};
// Order matters: the key test compares this array index by index with kSavedInputLines, and the
// foreign-section test expects keys appended in this order.
const Source kSources[] = {
    {names::kRoomVolume, "56", 56},  {names::kHeatingValue, "8000", 8000}, {names::kEfficiency, "92", 92},
    {names::kPower, "102", 102},     {names::kAirExchange, "3", 3},        {names::kAirVelocity, "1", 1},
    {names::kExcessAir, "1.2", 1.2},
};

TEST(SavedInputsFile, KeysAreTheNamedValuesInTheirOrder)
{
    // ASSERT, not EXPECT: with different sizes the loop below would index past the end of one of
    // the two.
    ASSERT_EQ(kSavedInputLines.size(), std::size(kSources));
    for (std::size_t i = 0; i < kSavedInputLines.size(); ++i) {
        // Each line is the key, an equals sign and the default text, so the efficiency line ends
        // in "=92".
        EXPECT_EQ(kSavedInputLines[i], std::string(kSources[i].name) + "=" + kSources[i].defaultText);
    }
}

TEST(SavedInputsFile, MissingFileLoadsTheDefaultsAsTexts)
{
    const TempFolder folder;
    NamedValueStore store;
    // The SavedInputsFile is a temporary, so Load alone must fill the store, and the defaults
    // arrive as texts, not numbers.
    SavedInputsFile(store, folder / "zef.ft").Load();
    for (const Source& source : kSources) {
        SCOPED_TRACE(source.name);
        EXPECT_EQ(store.Bind(source.name).Read(), DataValue::Text(source.defaultText));
    }
    EXPECT_TRUE(folder.Entries().empty()) << "loading creates nothing";
}

TEST(SavedInputsFile, DefaultsAreWrittenAsTheGoldenFile)
{
    // Straight after loading the values are texts; once the source panel has filled its fields
    // they are numbers. Both give the same bytes.
    const TempFolder folder;
    {
        NamedValueStore store;
        SavedInputsFile file(store, folder / "texts.ft");
        file.Load();
        // Save returns whether the file was written; ASSERT stops before comparing bytes that were
        // never written.
        ASSERT_TRUE(file.Save());
    }
    {
        NamedValueStore store;
        for (const Source& source : kSources)
            store.Bind(source.name).Write(DataValue::Real(source.number));
        ASSERT_TRUE(SavedInputsFile(store, folder / "numbers.ft").Save());
    }
    EXPECT_EQ(ReadBytes(folder / "texts.ft"), Golden());
    EXPECT_EQ(ReadBytes(folder / "numbers.ft"), Golden());
}

TEST(SavedInputsFile, OneKeyInTheFileAndSixDefaults)
{
    const TempFolder folder;
    // Only the efficiency key is present; every other source must still get its default text.
    WriteBytes(folder / "zef.ft", Cp("[save]\r\nКПД=85\r\n"));
    NamedValueStore store;
    SavedInputsFile(store, folder / "zef.ft").Load();
    for (const Source& source : kSources) {
        SCOPED_TRACE(source.name);
        // Compared as std::string because == on two const char* would compare pointers.
        const char* expected = std::string(source.name) == names::kEfficiency ? "85" : source.defaultText;
        EXPECT_EQ(store.Bind(source.name).Read(), DataValue::Text(expected));
    }
}

TEST(SavedInputsFile, FileTextsAreLoadedAsTheyAre)
{
    const TempFolder folder;
    // LF line ends, a capitalised section name, a key in other letter case, and blanks around a
    // key and its value. Load still matches each line to its named value and trims the blanks. It
    // keeps the texts as written, including an empty one and one that is no number.
    WriteBytes(folder / "zef.ft", Cp("[SAVE]\nкпд=\n объем котельной = 1,5 \nмощность котельной=abc\n"));
    NamedValueStore store;
    SavedInputsFile(store, folder / "zef.ft").Load();
    EXPECT_EQ(store.Bind(names::kEfficiency).Read(),
              DataValue::Text(""));  // empty, not the default
    EXPECT_EQ(store.Bind(names::kRoomVolume).Read(), DataValue::Text("1,5"));
    EXPECT_EQ(store.Bind(names::kPower).Read(), DataValue::Text("abc"));
}

TEST(SavedInputsFile, Utf16FileLoadsAndIsSavedBackAsUtf16)
{
    const std::filesystem::path data(ZEF_TEST_DATA_DIR);
    const TempFolder folder;
    // Copied into the temporary folder so Save can rewrite it without touching the fixture.
    WriteBytes(folder / "zef.ft", ReadBytes(data / "unicode.ft"));
    NamedValueStore store;
    SavedInputsFile file(store, folder / "zef.ft");
    file.Load();
    const std::map<std::string, std::string> loaded = {
        {names::kEfficiency, "85"},     {names::kRoomVolume, "70"}, {names::kPower, "0,5"},
        {names::kHeatingValue, "8000"}, {names::kAirExchange, "3"}, {names::kAirVelocity, "1"},
        {names::kExcessAir, "1.2"},
    };
    for (const auto& [name, text] : loaded)
        EXPECT_EQ(store.Bind(name).Read(), DataValue::Text(text)) << name;

    // The value turns from a Text into a Real; Save must still write it in the file's own
    // UTF-16LE.
    store.Bind(names::kEfficiency).Write(DataValue::Real(95));
    ASSERT_TRUE(file.Save());
    // Foreign lines keep their bytes, the keys are replaced or added in UTF-16LE with CR LF.
    EXPECT_EQ(ReadBytes(folder / "zef.ft"), ReadBytes(data / "unicode-saved.ft"));
}

// A file as a Linux text editor saves it: UTF-8, LF line ends, with or without the mark EF BB BF.
// The fixtures were made by Python's codec, e.g.
//   python3 -c "open('utf8.ft', 'wb').write('; Сохранено ...\n[другое]\n...'.encode('utf-8'))"
// (utf8-saved.ft likewise, with the lines the save writes ending in CR LF).
TEST(SavedInputsFile, Utf8FileLoadsAndIsSavedBackAsUtf8)
{
    const std::filesystem::path data(ZEF_TEST_DATA_DIR);
    // Each pass prefixes the same fixture with nothing or the UTF-8 byte order mark, and the saved
    // file must keep exactly that prefix.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "without the mark" : "with the mark");
        const TempFolder folder;
        WriteBytes(folder / "zef.ft", mark + ReadBytes(data / "utf8.ft"));
        NamedValueStore store;
        SavedInputsFile file(store, folder / "zef.ft");
        file.Load();
        EXPECT_EQ(store.Bind(names::kEfficiency).Read(), DataValue::Text("85"));
        EXPECT_EQ(store.Bind(names::kRoomVolume).Read(), DataValue::Text("70"));
        EXPECT_EQ(store.Bind(names::kPower).Read(), DataValue::Text("0,5"));
        EXPECT_EQ(store.Bind(names::kExcessAir).Read(), DataValue::Text("1.2"));

        store.Bind(names::kEfficiency).Write(DataValue::Real(95));
        ASSERT_TRUE(file.Save());
        EXPECT_EQ(ReadBytes(folder / "zef.ft"), mark + ReadBytes(data / "utf8-saved.ft"));
    }
}

// One reading case: the kind the efficiency value has before Load, its line in the file, and the
// value expected after Load.
struct KindCase {
    const char* name;
    DataValue before;      // the named value's kind decides the reading
    const char* fileLine;  // nullptr: no line for the key
    DataValue loaded;
};

TEST(SavedInputsFile, KindOfTheNamedValueDecidesTheReading)
{
    // The rows trace the reading rules by kind. A Text keeps the file's text as it is. An Integer
    // takes the leading whole number, so "85.9" gives 85 and a word gives 0, while an empty or
    // missing key gives the default 92. A Real reads "85.5" as 85.5 but "1,5" as 15, skipping the
    // comma.
    const KindCase cases[] = {
        {"text stays text", DataValue::Text("x"), "КПД=85.5", DataValue::Text("85.5")},
        {"integer reads a whole number", DataValue::Integer(1), "КПД=85.9", DataValue::Integer(85)},
        {"integer of an empty text takes the default", DataValue::Integer(1), "КПД=", DataValue::Integer(92)},
        {"integer of a missing key takes the default", DataValue::Integer(1), nullptr, DataValue::Integer(92)},
        {"integer of a word is 0", DataValue::Integer(1), "КПД=abc", DataValue::Integer(0)},
        {"real reads a number", DataValue::Real(1), "КПД=85.5", DataValue::Real(85.5)},
        {"real of a decimal comma skips the comma", DataValue::Real(1), "КПД=1,5", DataValue::Real(15)},
        {"real of a missing key takes the default", DataValue::Real(1), nullptr, DataValue::Real(92)},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        // With no line for the key the file holds only the section header, so the key is missing
        // rather than empty.
        WriteBytes(folder / "zef.ft", Cp(std::string("[save]\r\n") + (c.fileLine ? c.fileLine : "")));
        NamedValueStore store;
        // Written before Load so that Load sees its kind; the number itself is never expected
        // back.
        store.Bind(names::kEfficiency).Write(c.before);
        SavedInputsFile(store, folder / "zef.ft").Load();
        EXPECT_EQ(store.Bind(names::kEfficiency).Read(), c.loaded);
    }
}

TEST(SavedInputsFile, SaveKeepsForeignSectionsAndKeysByteForByte)
{
    const TempFolder folder;
    // The input mixes LF, CR LF and bare CR line ends and has a foreign section holding a key of
    // the same name. It also has raw non-text bytes, a comment, and a foreign key inside the save
    // section. All of these must come back unchanged.
    const std::string before =
        "; written by hand\n"
        "[other]\r\nКПД=1\r\nforeign \xFF\x98 bytes\r\n"
        "[save]\r\n"
        "; comment\r\n"
        "  кпд = 92 \n"
        "чужой ключ=значение\r\n"
        "\r\n"
        "[last]\rx=\"1\"\r";
    WriteBytes(folder / "zef.ft", Cp(before));
    NamedValueStore store;
    SavedInputsFile file(store, folder / "zef.ft");
    file.Load();
    store.Bind(names::kEfficiency).Write(DataValue::Real(95));
    // 1.20 as a double is 1.2, so its line must read "1.2".
    store.Bind(names::kExcessAir).Write(DataValue::Real(1.20));
    ASSERT_TRUE(file.Save());
    // Inside the save section the efficiency line is rewritten in place, in the key's own
    // spelling, trimmed and ended with CR LF. The keys the section lacked are appended in kSources
    // order after its last non-blank line, before the blank line that closes it.
    const std::string after =
        "; written by hand\n"
        "[other]\r\nКПД=1\r\nforeign \xFF\x98 bytes\r\n"
        "[save]\r\n"
        "; comment\r\n"
        "КПД=95\r\n"
        "чужой ключ=значение\r\n"
        "объем котельной=56\r\n"
        "низшая теплотворная способность=8000\r\n"
        "мощность котельной=102\r\n"
        "кратность воздухообмена=3\r\n"
        "Допустимая скорость воздуха в решетке=1\r\n"
        "Коэффиц.избытка воздуха за котлами=1.2\r\n"
        "\r\n"
        "[last]\rx=\"1\"\r";
    EXPECT_EQ(ReadBytes(folder / "zef.ft"), Cp(after));
}

TEST(SavedInputsFile, TextThatIsNoNumberIsWrittenBackUnchanged)
{
    const TempFolder folder;
    // A number with a decimal comma and a word are both loaded as texts and must be saved back as
    // the same bytes.
    const std::string file = Cp("[save]\r\nобъем котельной=1,5\r\nКПД=девяносто\r\n");
    WriteBytes(folder / "zef.ft", file);
    NamedValueStore store;
    SavedInputsFile saved(store, folder / "zef.ft");
    saved.Load();
    ASSERT_TRUE(saved.Save());
    const std::string written = ReadBytes(folder / "zef.ft");
    // starts_with, because Save appends the keys the file lacks after these two lines.
    EXPECT_TRUE(written.starts_with(file)) << DecodeCp1251(written);
    NamedValueStore again;
    // A second Load from the saved file must give the same texts, so the round trip loses nothing.
    SavedInputsFile(again, folder / "zef.ft").Load();
    EXPECT_EQ(again.Bind(names::kRoomVolume).Read(), DataValue::Text("1,5"));
    EXPECT_EQ(again.Bind(names::kEfficiency).Read(), DataValue::Text("девяносто"));
}

// The power unit and boiler type are two more keys of section "save": written only once chosen,
// read back as texts, and missing from a file written before they were kept (nothing chosen).
TEST(SavedInputsFile, ChoicesAreTwoMoreKeysWrittenOnlyOnceMade)
{
    const TempFolder folder;
    WriteBytes(folder / "zef.ft", Cp("[save]\r\nКПД=85\r\n"));
    NamedValueStore store;
    // Set before Load to show that Load empties a choice the file lacks, where a missing source
    // value would take its default.
    store.Bind(names::kPowerUnitChoice).Write(DataValue::Text("кВт"));
    SavedInputsFile file(store, folder / "zef.ft");
    file.Load();
    EXPECT_TRUE(store.Bind(names::kPowerUnitChoice).Read().IsEmpty()) << "an old file chooses nothing";
    EXPECT_TRUE(store.Bind(names::kBoilerTypeChoice).Read().IsEmpty());
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(ReadBytes(folder / "zef.ft").find(Cp("единицы")), std::string::npos) << "no choice, no key";

    store.Bind(names::kPowerUnitChoice).Write(DataValue::Text("МВт"));
    store.Bind(names::kBoilerTypeChoice).Write(DataValue::Text("закрытая"));
    ASSERT_TRUE(file.Save());
    // Once both choices are made they are the last two lines of the file, power unit first.
    EXPECT_TRUE(ReadBytes(folder / "zef.ft").ends_with(Cp("единицы мощности=МВт\r\nтип котлов=закрытая\r\n")));
    NamedValueStore next;
    SavedInputsFile(next, folder / "zef.ft").Load();
    EXPECT_EQ(next.Bind(names::kPowerUnitChoice).Read(), DataValue::Text("МВт"));
    EXPECT_EQ(next.Bind(names::kBoilerTypeChoice).Read(), DataValue::Text("закрытая"));
    EXPECT_EQ(next.Bind(names::kEfficiency).Read(), DataValue::Text("85"));
}

TEST(SavedInputsFile, SavedValuesComeBackOnTheNextRun)
{
    const TempFolder folder;
    NamedValueStore store;
    // One value per source in kSources order, of mixed kinds; each comes back from the file as the
    // text at the same index in texts below.
    const DataValue values[] = {DataValue::Real(120.25),    DataValue::Real(7900),  DataValue::Real(95),
                                DataValue::Real(0.1 + 0.2), DataValue::Integer(-4), DataValue(),
                                DataValue::Text("1.20")};
    for (std::size_t i = 0; i < std::size(kSources); ++i)
        store.Bind(kSources[i].name).Write(values[i]);
    ASSERT_TRUE(SavedInputsFile(store, folder / "zef.ft").Save());
    NamedValueStore next;
    SavedInputsFile(next, folder / "zef.ft").Load();
    // 0.1 + 0.2 is not exactly 0.3 as a double, yet it must come back as "0.3". Integer -4 gives
    // "-4", an empty value gives an empty text, and Text "1.20" keeps its trailing zero.
    const char* texts[] = {"120.25", "7900", "95", "0.3", "-4", "", "1.20"};
    for (std::size_t i = 0; i < std::size(kSources); ++i) {
        SCOPED_TRACE(kSources[i].name);
        EXPECT_EQ(next.Bind(kSources[i].name).Read(), DataValue::Text(texts[i]));
    }
}

TEST(SavedInputsFile, UnwritablePlaceFailsWithTheReasonAndKeepsWhatIsThere)
{
    const TempFolder folder;
    NamedValueStore store;
    store.Bind(names::kEfficiency).Write(DataValue::Real(95));
    std::error_code error;

    // The file's path is a folder.
    std::filesystem::create_directory(folder / "zef.ft");
    // A file inside that folder shows the failed save neither removed nor replaced the folder.
    WriteBytes(folder / "zef.ft" / "inside", "kept");
    EXPECT_FALSE(SavedInputsFile(store, folder / "zef.ft").Save(&error));
    // Save gives the reason through the error_code it is handed, here the system's EISDIR.
    EXPECT_EQ(error.value(), EISDIR);
    EXPECT_EQ(ReadBytes(folder / "zef.ft" / "inside"), "kept");

    // The file's folder is a regular file.
    WriteBytes(folder / "plain", "plain file");
    EXPECT_FALSE(SavedInputsFile(store, folder / "plain" / "zef.ft").Save(&error));
    EXPECT_EQ(error.value(), ENOTDIR);
    EXPECT_EQ(ReadBytes(folder / "plain"), "plain file");

    // Loading from either falls back to the defaults.
    NamedValueStore fresh;
    // Reloading from the folder path cannot read it, so every value takes its default text.
    SavedInputsFile(fresh, folder / "zef.ft").Load();
    EXPECT_EQ(fresh.Bind(names::kEfficiency).Read(), DataValue::Text("92"));
    // The failed saves left no other file in the test's folder.
    EXPECT_EQ((folder.Entries()), (std::vector<std::string>{"plain", "zef.ft"}));
}

#ifndef _WIN32
TEST(SavedInputsFile, SaveStoppedHalfWayLeavesTheOldFileWhole)
{
    const TempFolder folder;
    WriteBytes(folder / "zef.ft", Golden());
    NamedValueStore store;
    store.Bind(names::kEfficiency).Write(DataValue::Real(95));
    // The limit is kept to restore it right after the Save, as it applies to the whole test
    // process.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Ignoring SIGXFSZ makes an over-limit write fail with EFBIG instead of ending the process.
    const sighandler_t handler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 64;  // the new file would be about 200 bytes
    ::setrlimit(RLIMIT_FSIZE, &limited);
    std::error_code error;
    const bool result = SavedInputsFile(store, folder / "zef.ft").Save(&error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, handler);
    EXPECT_FALSE(result);
    EXPECT_EQ(error.value(), EFBIG);
    // The old bytes must be untouched and nothing else may be left in the folder after the failed
    // write.
    EXPECT_EQ(ReadBytes(folder / "zef.ft"), Golden());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
}

using test::Account;
using test::kNobody;

// Sets or clears an environment variable for one test.
class ScopedEnv {
public:
    // Keeps the old value if there is one, then sets the variable or, for a null value, removes
    // it; the destructor puts the old value back, or removes the variable if there was none.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

// A folder the test can write gives a location holding only the file beside the program.
TEST(SavedInputsFileLocation, BesideTheProgramWhereItCanBeWritten)
{
    const TempFolder folder;
    EXPECT_EQ(SavedInputsFile::LocationFor(folder.path()), SavedInputsLocation(folder / "zef.ft"));
    EXPECT_TRUE(folder.Entries().empty()) << "the probe file is removed";
}

// An installed program (a "bin" folder beside "share/zef") keeps its inputs in the user's own file
// whoever runs it: root too, who could write beside it. Its folder's zef.ft gives the starting
// values. A "bin" folder without the data folder is no installed program.
TEST(SavedInputsFileLocation, AnInstalledProgramWritesOnlyTheUsersFile)
{
    const TempFolder prefix;
    std::filesystem::create_directories(prefix / "bin");
    const ScopedEnv xdg("XDG_CONFIG_HOME", (prefix / "config").c_str());
    // Without share/zef, bin is a plain program folder that can be written, so the file stays
    // beside it.
    EXPECT_EQ(SavedInputsFile::LocationFor(prefix / "bin"), SavedInputsLocation(prefix / "bin" / "zef.ft"));
    std::filesystem::create_directories(prefix / "share" / "zef");
    const SavedInputsLocation location = SavedInputsFile::LocationFor(prefix / "bin");
    // With share/zef present, the location pairs the user's own file under XDG_CONFIG_HOME with
    // the program folder's file for the starting values.
    EXPECT_EQ(location, SavedInputsLocation(prefix / "config" / "zef" / "zef.ft", prefix / "bin" / "zef.ft"));
    NamedValueStore store;
    SavedInputsFile file(store, location);
    file.Load();
    ASSERT_TRUE(file.Save());
    EXPECT_FALSE(std::filesystem::exists(prefix / "bin" / "zef.ft")) << "nothing beside the program";
    EXPECT_TRUE(std::filesystem::exists(prefix / "config" / "zef" / "zef.ft"));
}

TEST(SavedInputsFileLocation, UserConfigFolderWhereTheProgramsFolderIsReadOnly)
{
    // Nobody creates files in /proc, root included.
    const struct {
        const char* name;
        const char* xdgConfigHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"xdg config home", "/xdg/config", "/home/u", "/xdg/config/zef/zef.ft"},
        {"no xdg config home", nullptr, "/home/u", "/home/u/.config/zef/zef.ft"},
        {"empty xdg config home", "", "/home/u", "/home/u/.config/zef/zef.ft"},
        {"relative xdg config home is ignored", "config", "/home/u", "/home/u/.config/zef/zef.ft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
        const ScopedEnv home("HOME", c.home);
        // zef/zef.ft goes under an absolute XDG_CONFIG_HOME, or under HOME's .config when that
        // variable is unset, empty or relative, paired with the program folder's file.
        EXPECT_EQ(SavedInputsFile::LocationFor("/proc"), SavedInputsLocation(c.expected, "/proc/zef.ft"));
    }
    const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    for (const char* home : {static_cast<const char*>(nullptr), "", "home/u"}) {
        const ScopedEnv noHome("HOME", home);
        EXPECT_EQ(SavedInputsFile::LocationFor("/proc"), SavedInputsLocation("/proc/zef.ft"))
            << "no home at all, an empty or a relative one: the program's folder, where saving fails";
    }
}

// An installed program for a user with no folder of their own (no HOME and no XDG_CONFIG_HOME, or
// relative ones) has no file to save to: its folder's zef.ft gives the starting values, and
// saving is refused instead of writing beside the program, which root could.
TEST(SavedInputsFileLocation, AnInstalledProgramWithoutAHomeSavesNothing)
{
    const TempFolder prefix;
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share" / "zef");
    WriteBytes(prefix / "bin" / "zef.ft", "[save]\r\n" + Cp("КПД=85\r\n"));
    const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    for (const char* home : {static_cast<const char*>(nullptr), "", "home/u"}) {
        SCOPED_TRACE(home ? home : "no HOME");
        const ScopedEnv noHome("HOME", home);
        const SavedInputsLocation location = SavedInputsFile::LocationFor(prefix / "bin");
        // The empty first path means the user has no file of their own; only the program folder's
        // file remains, to load from.
        EXPECT_EQ(location, SavedInputsLocation({}, prefix / "bin" / "zef.ft"));
        NamedValueStore store;
        SavedInputsFile file(store, location);
        file.Load();
        EXPECT_EQ(store.Bind(names::kEfficiency).Read(), DataValue::Text("85"));
        store.Bind(names::kEfficiency).Write(DataValue::Real(95));
        std::error_code error;
        EXPECT_FALSE(file.Save(&error));
        // Saving without an own file fails with no_such_file_or_directory and leaves the program
        // folder's file as it was.
        EXPECT_EQ(error, std::errc::no_such_file_or_directory);
        EXPECT_EQ(ReadBytes(prefix / "bin" / "zef.ft"), "[save]\r\n" + Cp("КПД=85\r\n"));
    }
    // Nothing was created anywhere under the prefix by the refused saves.
    EXPECT_EQ(prefix.Entries(), (std::vector<std::string>{"bin", "share"}));
}

TEST(SavedInputsFileLocation, SaveCreatesTheConfigFolder)
{
    const TempFolder folder;
    const ScopedEnv xdg("XDG_CONFIG_HOME", (folder / "config").c_str());
    const auto location = SavedInputsFile::LocationFor("/proc");
    // An absolute XDG_CONFIG_HOME wins because /proc cannot be written.
    ASSERT_EQ(location.file, folder / "config" / "zef" / "zef.ft");
    NamedValueStore store;
    SavedInputsFile file(store, location);
    file.Load();
    ASSERT_TRUE(file.Save());
    // Save made the missing config/zef folders itself, and the file holds only the defaults since
    // Load found nothing.
    EXPECT_EQ(ReadBytes(location.file), Golden());
}

// An installed program: root has saved a zef.ft into the program's folder, which a second
// account may read but not write. That account starts from root's values and keeps its own in
// its config folder; root's file stays as it was.
TEST(SavedInputsFileLocation, SecondAccountKeepsItsOwnFileAndStartsFromTheProgramsFile)
{
    if (!test::CanActAsNobody())
        GTEST_SKIP() << test::kNeedsNobody;
    const TempFolder folder;
    const auto program = folder / "program";
    const auto home = folder / "home";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(home);
    // The home folder is given to the second account so it may create its config folders there.
    test::GiveTo(home, kNobody);

    NamedValueStore rootStore;
    // The test's own account may write the program folder, so its location is only the file beside
    // the program.
    ASSERT_EQ(SavedInputsFile::LocationFor(program), SavedInputsLocation(program / "zef.ft"));
    rootStore.Bind(names::kEfficiency).Write(DataValue::Real(85));
    ASSERT_TRUE(SavedInputsFile(rootStore, program / "zef.ft").Save());
    const std::string rootFile = ReadBytes(program / "zef.ft");

    // Each run of the second account: returns a code naming the first thing that went wrong.
    const auto secondAccountRun = [&](const char* expectedEfficiency) {
        // Runs in a child process under the nobody account; the test reads the lambda's result as
        // the child's exit code.
        return test::RunInChild(
            [&] {
                ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
                const SavedInputsLocation location = SavedInputsFile::LocationFor(program);
                if (location != SavedInputsLocation(home / "config" / "zef" / "zef.ft", program / "zef.ft"))
                    return 2;
                NamedValueStore store;
                SavedInputsFile file(store, location);
                file.Load();
                if (store.Bind(names::kEfficiency).Read() != DataValue::Text(expectedEfficiency))
                    return 3;
                store.Bind(names::kEfficiency).Write(DataValue::Real(70));
                return file.Save() ? 0 : 4;
            },
            Account::Nobody);
    };
    EXPECT_EQ(secondAccountRun("85").exitCode, 0) << "first run: root's values to start from";
    // The second run must read 70 from the account's own file, written by the first run, not 85
    // from the program's file.
    EXPECT_EQ(secondAccountRun("70").exitCode, 0) << "next run: its own saved values";

    // Neither run of the second account changed root's file.
    EXPECT_EQ(ReadBytes(program / "zef.ft"), rootFile);
    const std::string own = ReadBytes(home / "config" / "zef" / "zef.ft");
    EXPECT_NE(own.find(Cp("КПД=70\r\n")), std::string::npos) << DecodeCp1251(own);
}

// A zef.ft that the account may write keeps its place beside the program even where the folder
// is read-only for it, and is saved in place there.
TEST(SavedInputsFileLocation, WritableFileInAReadOnlyProgramFolderIsUsed)
{
    if (!test::CanActAsNobody())
        GTEST_SKIP() << test::kNeedsNobody;
    const TempFolder folder;
    WriteBytes(folder / "zef.ft", Golden());
    // Only the file is given to the account; the folder stays unwritable for it.
    test::GiveTo(folder / "zef.ft", kNobody);
    const test::ChildEnd end = test::RunInChild(
        [&] {
            ::setenv("XDG_CONFIG_HOME", "/nonexistent/config", 1);
            const SavedInputsLocation location = SavedInputsFile::LocationFor(folder.path());
            if (location != SavedInputsLocation(folder / "zef.ft"))
                return 2;
            NamedValueStore store;
            SavedInputsFile file(store, location);
            file.Load();
            store.Bind(names::kEfficiency).Write(DataValue::Real(95));
            return file.Save() ? 0 : 3;
        },
        Account::Nobody);
    EXPECT_EQ(end.exitCode, 0);
    const std::string saved = ReadBytes(folder / "zef.ft");
    EXPECT_NE(saved.find(Cp("КПД=95\r\n")), std::string::npos) << DecodeCp1251(saved);
    // Nothing new appeared in the folder after the save.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
}

// A program folder the account may write, but whose zef.ft it cannot replace, counts as not
// writable: the account keeps its own file, which starts from that zef.ft's lines, and the zef.ft
// stays as it is.
TEST(SavedInputsFileLocation, ZefFtTheAccountCannotReplaceSendsItToItsOwnFile)
{
    if (!test::CanActAsNobody())
        GTEST_SKIP() << test::kNeedsNobody;
    const struct {
        const char* name;
        bool readOnlyFile;  // else a link into a missing folder
        const char* startingEfficiency;
    } cases[] = {
        {"read-only zef.ft", true, "85"},
        {"zef.ft a link into a missing folder", false, "92"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto program = folder / "program";
        const auto home = folder / "home";
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(home);
        test::GiveTo(program, kNobody);
        test::GiveTo(home, kNobody);
        const auto programFile = program / "zef.ft";
        const std::string programBytes = Cp("; kept\r\n[save]\r\nКПД=85\r\n");
        // A read-only zef.ft owned by the account sits in a folder it may write. A dangling link
        // leaves no lines to start from, so the efficiency takes its default 92.
        if (c.readOnlyFile) {
            WriteBytes(programFile, programBytes);
            ASSERT_EQ(::chmod(programFile.c_str(), 0444), 0);
            test::GiveTo(programFile, kNobody);
        } else {
            std::filesystem::create_symlink("missing/zef.ft", programFile);
        }
        const auto ownFile = home / "config" / "zef" / "zef.ft";

        const test::ChildEnd end = test::RunInChild(
            [&] {
                ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
                const SavedInputsLocation location = SavedInputsFile::LocationFor(program);
                if (location != SavedInputsLocation(ownFile, programFile))
                    return 2;
                NamedValueStore store;
                SavedInputsFile file(store, location);
                file.Load();
                if (store.Bind(names::kEfficiency).Read() != DataValue::Text(c.startingEfficiency))
                    return 3;
                store.Bind(names::kEfficiency).Write(DataValue::Real(70));
                return file.Save() ? 0 : 4;
            },
            Account::Nobody);
        EXPECT_EQ(end.exitCode, 0) << "2: another location, 3: other starting values, 4: not saved";

        const std::string own = ReadBytes(ownFile);
        EXPECT_NE(own.find(Cp("КПД=70\r\n")), std::string::npos) << DecodeCp1251(own);
        // The own file starts from the program file's lines only where that file could be read;
        // the dangling link gives nothing to carry over.
        EXPECT_EQ(own.starts_with(Cp("; kept\r\n")), c.readOnlyFile) << "the program folder's lines carried over";
        if (c.readOnlyFile)
            EXPECT_EQ(ReadBytes(programFile), programBytes);
        else
            EXPECT_TRUE(std::filesystem::is_symlink(programFile));
        // Nothing new appears in the program folder, though the account could write there.
        EXPECT_EQ(TempFolder::EntriesOf(program), std::vector<std::string>{"zef.ft"});
    }
}

// A save this account may not make fails with the reason, and leaves every file as it was.
TEST(SavedInputsFile, RefusedSaveSaysWhyAndReplacesNothing)
{
    if (!test::CanActAsNobody())
        GTEST_SKIP() << test::kNeedsNobody;
    const struct {
        const char* name;
        mode_t fileMode;   // of the account's zef.ft; 0: no file
        const char* file;  // where the save goes, inside the test's folder
    } cases[] = {
        {"read-only file", 0444, "zef.ft"},
        {"file without the right to read: its other lines would be lost", 0200, "zef.ft"},
        {"config folder that cannot be made", 0, "config/zef/zef.ft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        // With no file the test's folder stays with the test's account, so the other account
        // cannot make the config folder in it.
        if (c.fileMode != 0) {
            WriteBytes(folder / c.file, Golden());
            ASSERT_EQ(::chmod((folder / c.file).c_str(), c.fileMode), 0);
            test::GiveTo(folder / c.file, kNobody);
            test::GiveTo(folder.path(), kNobody);
        }
        const test::ChildEnd end = test::RunInChild(
            [&] {
                NamedValueStore store;
                store.Bind(names::kEfficiency).Write(DataValue::Real(95));
                std::error_code error;
                if (SavedInputsFile(store, folder / c.file).Save(&error))
                    return 1;
                // Every case must fail with EACCES, not just fail.
                return error.value() == EACCES ? 0 : 2;
            },
            Account::Nobody);
        EXPECT_EQ(end.exitCode, 0) << "1: saved, 2: another reason than EACCES";
        if (c.fileMode != 0) {
            EXPECT_EQ(ReadBytes(folder / c.file), Golden());
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
        } else {
            // The refused save created no folders.
            EXPECT_TRUE(folder.Entries().empty());
        }
    }
}

// A FIFO, a folder, a socket or a device in the file's place: loading gives the defaults without
// waiting, saving fails quietly and leaves it be.
TEST(SavedInputsFile, SpecialFileLoadsTheDefaultsAndIsNeverWaitedOn)
{
    const TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0666), 0);
    std::filesystem::create_directory(folder / "folder");
    // A link to /dev/zero stands for a device, which a plain read would never reach the end of.
    std::filesystem::create_symlink("/dev/zero", folder / "device");
    for (const char* name : {"fifo", "folder", "device"}) {
        SCOPED_TRACE(name);
        // In a child process, so a Load that blocks on the FIFO or reads without end is reported
        // as hung instead of stopping the test run.
        const test::ChildEnd end = test::RunInChild([&] {
            NamedValueStore store;
            SavedInputsFile file(store, folder / name);
            file.Load();
            for (const Source& source : kSources)
                if (store.Bind(source.name).Read() != DataValue::Text(source.defaultText))
                    return 2;
            return file.Save() ? 3 : 0;
        });
        EXPECT_FALSE(end.hung);
        EXPECT_EQ(end.exitCode, 0) << "2: not the defaults, 3: saved";
    }
    struct stat status {};
    ASSERT_EQ(::stat((folder / "fifo").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    // The FIFO is still a FIFO and no new entry appeared, so Save replaced none of the three.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"device", "fifo", "folder"}));
}

TEST(SavedInputsFile, ProblemLoadingSaysWhy)
{
    const TempFolder folder;
    WriteBytes(folder / "zef.ft", Golden());
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0666), 0);
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {folder / "missing.ft", "No such file or directory"},
        {folder.path(), "Is a directory"},
        {folder / "fifo", "Not a regular file"},
        {folder / "zef.ft" / "x", "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string expected = c.reason;
        const test::ChildEnd end = test::RunInChild([&] {
            const auto problem = SavedInputsFile::ProblemLoading(c.file);
            if (problem == expected)
                return 0;
            // Prints the reason got, or "no problem", to the test log.
            std::fprintf(stderr, "%s\n", problem.value_or("no problem").c_str());
            return 1;
        });
        EXPECT_FALSE(end.hung);
        EXPECT_EQ(end.exitCode, 0);
    }
    EXPECT_EQ(SavedInputsFile::ProblemLoading(folder / "zef.ft"), std::nullopt);
}

TEST(SavedInputsFile, ProblemLoadingAFileWithoutTheRightToRead)
{
    if (!test::CanActAsNobody())
        GTEST_SKIP() << test::kNeedsNobody;
    const TempFolder folder;
    WriteBytes(folder / "zef.ft", Golden());
    // 0600 lets only the owner, the test's account, read the file, so the other account gets
    // Permission denied.
    ASSERT_EQ(::chmod((folder / "zef.ft").c_str(), 0600), 0);
    const std::string expected = "Permission denied";
    const test::ChildEnd end = test::RunInChild(
        [&] { return SavedInputsFile::ProblemLoading(folder / "zef.ft") == expected ? 0 : 1; }, Account::Nobody);
    EXPECT_EQ(end.exitCode, 0);
}
#else
// A program folder whose zef.ft is read-only (as a copy from a read-only medium keeps it): the
// user's own file is %APPDATA%\zef\zef.ft, which starts from the program folder's values.
TEST(SavedInputsFileLocation, ApplicationDataFolderWhereTheProgramsFileIsReadOnly)
{
    const TempFolder folder;
    // A Cyrillic folder name checks that a non-ASCII APPDATA path works.
    const std::filesystem::path program = folder / "program", appData = folder.path() / u8"Данные приложений";
    std::filesystem::create_directory(program);
    WriteBytes(program / "zef.ft", Golden());
    // The read-only attribute on the file alone makes the program folder's file count as not
    // writable.
    ASSERT_TRUE(::SetFileAttributesW((program / "zef.ft").c_str(), FILE_ATTRIBUTE_READONLY));
    const std::wstring old = ::_wgetenv(L"APPDATA") ? ::_wgetenv(L"APPDATA") : L"";
    ASSERT_EQ(::_wputenv_s(L"APPDATA", appData.c_str()), 0);

    const SavedInputsLocation location = SavedInputsFile::LocationFor(program);
    EXPECT_EQ(location, SavedInputsLocation(appData / "zef" / "zef.ft", program / "zef.ft"));
    NamedValueStore store;
    SavedInputsFile file(store, location);
    file.Load();
    store.Bind(names::kEfficiency).Write(DataValue::Real(95));
    EXPECT_TRUE(file.Save());
    NamedValueStore again;
    SavedInputsFile(again, location).Load();
    EXPECT_EQ(again.Bind(names::kEfficiency).Read(), DataValue::Text("95"));
    // The new value went to the APPDATA file; the program folder's file is unchanged.
    EXPECT_EQ(ReadBytes(program / "zef.ft"), Golden());

    ::_wputenv_s(L"APPDATA", old.c_str());
    ::SetFileAttributesW((program / "zef.ft").c_str(), FILE_ATTRIBUTE_NORMAL);  // for the clean-up
}

TEST(SavedInputsFile, RefusalsOfASecondAccountFifosAndFileSizeLimits)
{
    GTEST_SKIP() << "a second account, FIFOs and file size limits are POSIX things";
}
#endif

}  // namespace
}  // namespace zef
