#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "params/NamedValueStore.h"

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

inline constexpr std::string_view kSavedInputsFileName = "zef.ft";
inline constexpr std::string_view kSavedInputsSection = "save";

// The INI file "zef.ft" (section "save", Windows-1251) through which the source values survive
// from one run to the next: loaded into the named values at start-up, saved from them when the
// main window closes.
class SavedInputsFile {
public:
    SavedInputsFile(NamedValueStore& store, std::filesystem::path file);

    // Writes each key's value from the file (its default where the file, the section or the key
    // is missing) to the named value of that name. The named value's kind at that moment decides
    // the reading: empty or text as the text, Integer as a whole number (the default's where the
    // file's text is empty), Real as a number.
    void Load();

    // Writes every named value, as text, under its key, keeping every other line of the file.
    // The whole new content is written at once, so a failed save leaves the old file whole.
    // False when the file could not be read or written; nothing is reported to the user.
    bool Save();

    const std::filesystem::path& Path() const { return file_; }

    // Where the file lives: in the program's folder, unless that folder holds no such file and
    // no file can be created there (an installed program); then in the user's configuration
    // folder, $XDG_CONFIG_HOME/zef/ or else ~/.config/zef/ (Save creates that folder).
    static std::filesystem::path LocationFor(const std::filesystem::path& programFolder);

private:
    NamedValueStore& store_;
    std::filesystem::path file_;
};

}  // namespace zef
