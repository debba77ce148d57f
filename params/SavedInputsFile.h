#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "params/NamedValueStore.h"
#include "params/UnreadableEncoding.h"

namespace zef {

// The seven source values kept between runs, in the order they are read and written, each a key
// (the named value's name), "=" and its built-in default. A line splits at its first "=".
inline constexpr std::array<std::string_view, 7> kSavedInputLines = {
    "объем котельной=56",
    "низшая теплотворная способность=8000",
    "КПД=92",
    "мощность котельной=102",
    "кратность воздухообмена=3",
    "Допустимая скорость воздуха в решетке=1",
    "Коэффиц.избытка воздуха за котлами=1.2",
};

// The source data panel's two choices, kept under these keys (the named values' names) beside the
// seven values. A file without them reads as before: nothing chosen. A key is written only while
// its choice is made, and a program that knows only the seven values passes over them.
inline constexpr std::array<std::string_view, 2> kSavedChoiceKeys = {"единицы мощности", "тип котлов"};

inline constexpr std::string_view kSavedInputsFileName = "zef.ft";
inline constexpr std::string_view kSavedInputsSection = "save";

// Where this user's saved inputs live: the file that is loaded and saved, and the file that gives
// the starting values while that one does not exist yet (none when empty).
struct SavedInputsLocation {
    // A file alone is a location with no starting values of its own.
    SavedInputsLocation(std::filesystem::path savedFile, std::filesystem::path startingFile = {})
        : file(std::move(savedFile)), startingValues(std::move(startingFile))
    {
    }

    bool operator==(const SavedInputsLocation&) const = default;

    std::filesystem::path file;
    std::filesystem::path startingValues;
};

// The INI file "zef.ft" (section "save"; Windows-1251, or UTF-8 or UTF-16LE where the file is so)
// through which the source values survive from one run to the next: loaded into the named values
// at start-up, saved from them when the main window closes.
class SavedInputsFile {
public:
    SavedInputsFile(NamedValueStore& store, SavedInputsLocation location);

    // Writes each key's value from the file (its default where the file, the section or the key
    // is missing) to the named value of that name. While the file does not exist, the starting
    // values' file is read in its place. The named value's kind at that moment decides the
    // reading: empty or text as the text, Integer as a whole number (the default's where the
    // file's text is empty), Real as a number. Anything but a readable regular file counts as
    // no file, and nothing waits on it.
    // Returns the file whose lines were read: the file itself, or the starting values' file while
    // the file does not exist. A file whose encoding cannot be read faithfully
    // (params/UnreadableEncoding.h) gives the defaults, and LoadedUnreadable() says why.
    std::filesystem::path Load();

    // Why the file that the last Load read could not be read faithfully; nothing when it could.
    std::optional<UnreadableEncoding> LoadedUnreadable() const { return loadedUnreadable_; }

    // Writes every named value, as text, under its key, keeping every other line of the file
    // (of the starting values' file, while the file does not exist yet). The whole new content
    // is written at once, so a failed save leaves the old file whole. False when the file could
    // not be read or written (a read-only file is not replaced), or its encoding cannot be read
    // faithfully (EILSEQ; it is kept as it is, never given lines in a second encoding), or there
    // is no file to save to (an empty path, ENOENT; see LocationFor); then
    // `error`, when given, receives the system's error number for the failure, for the caller to
    // tell the user.
    bool Save(std::error_code* error = nullptr);

    const std::filesystem::path& Path() const { return location_.file; }

    // Where this user's file lives. In the program's folder when the program is not installed
    // (InstalledDataFolder) and this user can write the zef.ft there (CanWriteFile: a zef.ft this
    // user may replace, or none yet in a folder where this user can create files). Otherwise (an
    // installed program, whoever runs it, root included, or a zef.ft
    // that is read-only for this user or a link into a missing folder) the user's own
    // $XDG_CONFIG_HOME/zef/zef.ft (else ~/.config/zef/zef.ft; on Windows %APPDATA%\zef\zef.ft,
    // UserConfigFolder; Save creates the folder), with the program folder's zef.ft giving the
    // starting values. An installed program for a user with no such folder (no absolute HOME or
    // XDG_CONFIG_HOME) gets no file (an empty path), which Save refuses: it never writes beside
    // itself. The window program and zef-calc both ask here.
    static SavedInputsLocation LocationFor(const std::filesystem::path& programFolder);

    // For a file named by the user (zef-calc --inputs), where falling back to the defaults would
    // hide a mistyped name: why it cannot be loaded (missing, not readable, not a regular file),
    // as the system words it; nothing when it can be.
    static std::optional<std::string> ProblemLoading(const std::filesystem::path& file);

private:
    NamedValueStore& store_;
    SavedInputsLocation location_;
    std::optional<UnreadableEncoding> loadedUnreadable_;
};

}  // namespace zef
