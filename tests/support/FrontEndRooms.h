#pragma once

// The table of rooms that every front end must calculate alike (front-end-rooms.txt beside this
// file), and zef-calc's printed result pages read back, which the front ends' agreement tests
// compare their own pages with.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "tests/support/ZefCalcProcess.h"

namespace zef::test {

struct FrontEndRoom {
    std::string name;         // the test's name
    std::string savedInputs;  // lines of section "save" beyond the defaults
    int unit = 0;             // position in the unit list
    int chamber = 0;          // 0 open, 1 closed
    int grilles = 1;
    int deflectors = 1;
    bool report = false;   // also compared report byte for byte
    bool refused = false;  // nothing calculated: only the messages are compared
    // Texts typed into source fields after the start: the field's zef-calc option and the text.
    std::vector<std::pair<std::string, std::string>> typed;
};

// The source field (0 power ... 6 excess air, top to bottom) that a zef-calc option sets.
inline int SourceFieldOfOption(const std::string& option)
{
    const std::string options[] = {"power",        "efficiency", "heating-value", "volume",
                                   "air-exchange", "velocity",   "excess-air"};
    return static_cast<int>(std::find(std::begin(options), std::end(options), option) - std::begin(options));
}

// zef-calc's command line for the room: its saved inputs file `inputs`, its unit, chamber and
// counts, the texts it types into its fields, then `more`.
inline std::vector<std::string> ZefCalcArguments(const FrontEndRoom& room, const std::filesystem::path& inputs,
                                                 const std::vector<std::string>& more)
{
    std::vector<std::string> arguments = {"--inputs",     inputs.string(),
                                          "--unit",       std::string(kPowerUnits.at(room.unit).optionName),
                                          "--chamber",    std::string(kBoilerTypes.at(room.chamber).optionName),
                                          "--grilles",    std::to_string(room.grilles),
                                          "--deflectors", std::to_string(room.deflectors)};
    for (const auto& [option, text] : room.typed)
        arguments.insert(arguments.end(), {"--" + option, text});
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

inline void PrintTo(const FrontEndRoom& room, std::ostream* out) { *out << room.name; }

// The rooms of `table` (front-end-rooms.txt).
inline std::vector<FrontEndRoom> FrontEndRooms(const std::filesystem::path& table)
{
    std::ifstream in(table);
    std::vector<FrontEndRoom> rooms;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        FrontEndRoom room{fields.at(0),
                          "",
                          std::stoi(fields.at(1)),
                          std::stoi(fields.at(2)),
                          std::stoi(fields.at(3)),
                          std::stoi(fields.at(4)),
                          fields.at(5) == "report",
                          fields.at(5) == "refused",
                          {}};
        for (std::size_t i = 6; i < fields.size(); ++i) {
            if (fields[i].starts_with("--")) {
                const std::size_t equals = fields[i].find('=');
                room.typed.emplace_back(fields[i].substr(2, equals - 2), fields[i].substr(equals + 1));
            } else {
                room.savedInputs += fields[i] + "\r\n";
            }
        }
        rooms.push_back(room);
    }
    return rooms;  // none: GoogleTest fails the uninstantiated suites
}

inline std::vector<FrontEndRoom> ReportRooms(const std::filesystem::path& table)
{
    std::vector<FrontEndRoom> rooms = FrontEndRooms(table);
    std::erase_if(rooms, [](const FrontEndRoom& room) { return !room.report; });
    return rooms;
}

inline std::string RoomName(const testing::TestParamInfo<FrontEndRoom>& info) { return info.param.name; }

// A result page's rows as "caption: text", and the pages under their tabs' captions.
using PageRows = std::vector<std::pair<std::string, std::string>>;
using Pages = std::map<std::string, PageRows>;

// zef-calc's printed pages: a line without indent names a page, "  caption: text" a row.
inline Pages PrintedPages(const std::string& printed)
{
    Pages pages;
    PageRows* rows = nullptr;
    for (const std::string& line : LinesOf(printed)) {
        if (!line.starts_with("  ")) {
            rows = line == "Исходные данные" ? nullptr : &pages[line];
        } else if (rows != nullptr) {
            const std::size_t colon = line.find(": ");
            rows->push_back({line.substr(2, colon - 2), line.substr(colon + 2)});
        }
    }
    return pages;
}

// zef-calc's lines on standard error that a window shows as message boxes: without its own lines
// on which steps failed and on saved texts that are no numbers, of which a window says nothing.
inline std::vector<std::string> MessageLines(const std::string& err)
{
    std::vector<std::string> lines = LinesOf(err);
    std::erase_if(lines, [](const std::string& line) {
        return line.starts_with("zef-calc: not calculated: ") || line.starts_with("zef-calc: warning: ");
    });
    return lines;
}

}  // namespace zef::test
