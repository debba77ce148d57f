#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/RoomSettings.h"

namespace zef::cli {

// What zef-calc is asked to do.
struct Request {
    bool help = false;
    std::optional<std::filesystem::path> inputs;                // --inputs FILE
    std::vector<std::pair<RoomSetting, std::string>> settings;  // --power 120 ..., in the given order
    std::optional<std::array<std::string, 4>> volumeFrom;       // --volume-from W L H EQUIPMENT
    bool json = false;                                          // --json
    std::optional<std::string> csv;                             // --csv FILE, "-" for standard input
    std::optional<std::filesystem::path> report;                // --report [FILE]
};

// The option that gives the room volume from the room's size, as the error lines name it too.
inline constexpr std::string_view kVolumeFromOption = "--volume-from";

// The option that writes the report, as the error lines name it too.
inline constexpr std::string_view kReportOption = "--report";

// The report file's name when --report names none: the window's, in the current directory.
std::filesystem::path DefaultReportFile();

// Reads the arguments after the program name. Nothing, with `error` set to one line, for an
// unknown option, a missing value, an option given twice or options that exclude each other.
std::optional<Request> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

}  // namespace zef::cli
