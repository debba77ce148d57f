#include "cli/CommandLine.h"

#include <algorithm>
#include <string_view>

#include "report/core/ReportFile.h"

namespace zef::cli {

const char* const kHelpText =
    "usage: zef-calc [OPTIONS]\n"
    "\n"
    "Calculates the ventilation of a gas-fired boiler room as the ZEF window does, from the\n"
    "saved inputs (zef.ft, the window's file; never written) and the options, and prints the\n"
    "results of the four result pages with the window's captions.\n"
    "\n"
    "Source values (numbers as the window's fields take them, e.g. 120, 1.5, 2e3):\n"
    "  --power Q              heat output of the boiler room, in the unit of --unit\n"
    "  --unit U               kW, MW, kcal/h or Gcal/h (or кВт, МВт, ккал/час, Гкал/час);\n"
    "                         default kW\n"
    "  --efficiency PERCENT   efficiency of the boiler room (boiler), %\n"
    "  --heating-value Q      lower heating value of the gas, kcal/nm3\n"
    "  --volume V             room volume including the equipment, m3\n"
    "  --volume-from W L H E  room volume from width, length, height (m) and equipment volume (m3)\n"
    "  --air-exchange N       required air exchange rate, 1/h\n"
    "  --velocity V           allowed air velocity in the grille, m/s\n"
    "  --excess-air ALFA      excess air coefficient behind the boilers\n"
    "  --chamber open|closed  boilers with open or closed combustion chamber; default open\n"
    "  --grilles N            number of louver grilles sharing the area, 1 to 4; default 1\n"
    "  --deflectors N         number of deflectors sharing the exhaust, 1 to 4; default 1\n"
    "  --inputs FILE          read the saved inputs from FILE instead of zef.ft\n"
    "\n"
    "Output (default: the results as text):\n"
    "  --json                 one JSON object: the named values and the proposals\n"
    "  --report [FILE]        also write the report (default Отчетzef.doc here), unless a step\n"
    "                         could not be calculated; it is never opened\n"
    "  --csv FILE             many rooms: FILE (- for standard input) is a CSV file whose\n"
    "                         header names its columns by the options above without dashes\n"
    "                         (power;unit;efficiency;...); separated by semicolons or commas,\n"
    "                         with a decimal point or a decimal comma. Columns left out take\n"
    "                         the saved inputs and the options. Writes one CSV row per room\n"
    "                         with its inputs, all results and an error column.\n"
    "  --help                 this text\n"
    "\n"
    "Examples:\n"
    "  zef-calc --power 1.2 --unit MW --chamber closed\n"
    "  zef-calc --json --grilles 2\n"
    "  zef-calc --csv rooms.csv > results.csv\n"
    "  zef-calc --volume-from 6 4 3.5 10 --report\n"
    "\n"
    "Exit status: 0 done; 1 a step could not be calculated (its message on standard error),\n"
    "a CSV row was bad or the report could not be written; 2 a wrong command line or a file\n"
    "that cannot be read.\n";

namespace {

enum class Option { Help, Inputs, VolumeFrom, Json, Csv, Report };

std::optional<Option> FindOption(std::string_view name)
{
    static constexpr std::pair<std::string_view, Option> options[] = {
        {"--help", Option::Help},     {"-h", Option::Help},
        {"--inputs", Option::Inputs}, {"--volume-from", Option::VolumeFrom},
        {"--json", Option::Json},     {"--csv", Option::Csv},
        {"--report", Option::Report},
    };
    for (const auto& [text, option] : options)
        if (text == name)
            return option;
    return std::nullopt;
}

class Parser {
public:
    Parser(const std::vector<std::string>& arguments, std::string& error) : arguments_(arguments), error_(error) {}

    std::optional<Request> Parse()
    {
        while (at_ < arguments_.size()) {
            const std::string& argument = arguments_[at_++];
            if (!ParseOne(argument))
                return std::nullopt;
        }
        if (!CheckCombinations())
            return std::nullopt;
        return request_;
    }

private:
    bool ParseOne(const std::string& argument)
    {
        if (!Once(argument))
            return false;
        if (argument.starts_with("--")) {
            if (const auto setting = FindRoomSetting(std::string_view(argument).substr(2))) {
                const auto value = Value(argument);
                if (value)
                    request_.settings.emplace_back(*setting, *value);
                return value.has_value();
            }
        }
        const std::optional<Option> option = FindOption(argument);
        if (!option)
            return Fail("unknown " + std::string(argument.starts_with("-") ? "option" : "argument") + " \"" + argument +
                        "\" (see zef-calc --help)");
        switch (*option) {
        case Option::Help:
            request_.help = true;
            return true;
        case Option::Json:
            request_.json = true;
            return true;
        case Option::Inputs:
            if (const auto value = Value(argument)) {
                request_.inputs = std::filesystem::path(*value);
                return true;
            }
            return false;
        case Option::Csv:
            if (const auto value = Value(argument)) {
                request_.csv = *value;
                return true;
            }
            return false;
        case Option::Report:
            // The file is optional: a following argument that is not an option names it.
            if (at_ < arguments_.size() && !arguments_[at_].starts_with("-"))
                request_.report = std::filesystem::path(arguments_[at_++]);
            else
                request_.report = DefaultReportFile();
            return true;
        case Option::VolumeFrom: {
            std::array<std::string, 4> values;
            for (std::string& value : values) {
                if (!HasValue())
                    return Fail("--volume-from needs four values: width, length, height and equipment volume");
                value = arguments_[at_++];
            }
            request_.volumeFrom = values;
            return true;
        }
        }
        return false;
    }

    // Whether a value follows; an option's name in its place counts as missing.
    bool HasValue() const
    {
        return at_ < arguments_.size() && !(arguments_[at_].starts_with("--") && arguments_[at_].size() > 2);
    }

    // The value after an option.
    std::optional<std::string> Value(const std::string& option)
    {
        if (!HasValue()) {
            Fail(option + " needs a value");
            return std::nullopt;
        }
        return arguments_[at_++];
    }

    bool Once(const std::string& argument)
    {
        if (!argument.starts_with("-"))
            return true;
        if (std::find(seen_.begin(), seen_.end(), argument) != seen_.end())
            return Fail(argument + " is given twice");
        seen_.push_back(argument);
        return true;
    }

    bool CheckCombinations()
    {
        const bool volume = std::any_of(request_.settings.begin(), request_.settings.end(),
                                        [](const auto& setting) { return setting.first == RoomSetting::Volume; });
        if (volume && request_.volumeFrom)
            return Fail("--volume and --volume-from exclude each other");
        if (request_.csv && (request_.json || request_.report))
            return Fail("--csv writes CSV rows: it cannot be combined with --json or --report");
        return true;
    }

    bool Fail(std::string message)
    {
        if (error_.empty())
            error_ = std::move(message);
        return false;
    }

    const std::vector<std::string>& arguments_;
    std::string& error_;
    std::size_t at_ = 0;
    std::vector<std::string> seen_;
    Request request_;
};

}  // namespace

std::filesystem::path DefaultReportFile()
{
    return std::filesystem::path(std::u8string(kReportFileName.begin(), kReportFileName.end()));
}

std::optional<Request> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    error.clear();
    return Parser(arguments, error).Parse();
}

}  // namespace zef::cli
