/*
 * Turns the arguments after the program name into a Request. ParseCommandLine clears `error` and
 * runs one Parser, which walks the arguments with a single cursor `at_`. Each ParseOne call takes
 * one argument and moves the cursor past any values that argument needs. Once every argument is
 * read, CheckCombinations refuses options that conflict. Any failure stops the parse with nothing
 * returned, and Fail keeps only the first message.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <string_view>

#include "cli/CliTexts.h"
#include "cli/ErrorLine.h"
#include "files/Utf8Path.h"
#include "report/core/ReportFile.h"

namespace zef::cli {

namespace {

enum class Option { Help, Inputs, VolumeFrom, Json, Csv, Report };

// Options that the error lines name, written once for the table below and for the lines.
constexpr std::string_view kJson = "--json";
constexpr std::string_view kCsv = "--csv";

// Matches the whole argument exactly, so "-h" and "--help" are two spellings of one option.
std::optional<Option> FindOption(std::string_view name)
{
    static constexpr std::pair<std::string_view, Option> options[] = {
        {"--help", Option::Help},        {"-h", Option::Help},
        {"--inputs", Option::Inputs},    {kVolumeFromOption, Option::VolumeFrom},
        {kJson, Option::Json},           {kCsv, Option::Csv},
        {kReportOption, Option::Report},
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
        // Value, the volume loop and the report branch also move `at_`, so an option's values are
        // never read as arguments of their own.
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
        // Checked before anything else, so a room setting given twice is refused too. Arguments
        // without a leading "-" are never recorded here.
        if (!Once(argument))
            return false;
        if (argument.starts_with("--")) {
            // Room settings are looked up before the option table; "--power 120" looks up "power"
            // and then takes "120" as its value.
            if (const auto setting = FindRoomSetting(std::string_view(argument).substr(2))) {
                const auto value = Value(argument);
                if (value)
                    request_.settings.emplace_back(*setting, *value);
                return value.has_value();
            }
        }
        const std::optional<Option> option = FindOption(argument);
        if (!option)
            return Fail(Line({Text(argument.starts_with("-") ? CliText::UnknownOption : CliText::UnknownArgument),
                              Quoted(argument), Text(CliText::SeeHelp)}));
        switch (*option) {
        case Option::Help:
            request_.help = true;
            return true;
        case Option::Json:
            request_.json = true;
            return true;
        case Option::Inputs:
            if (const auto value = Value(argument)) {
                request_.inputs = PathFromUtf8(*value);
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
                request_.report = PathFromUtf8(arguments_[at_++]);
            else
                request_.report = DefaultReportFile();
            return true;
        case Option::VolumeFrom: {
            std::array<std::string, 4> values;
            for (std::string& value : values) {
                // HasValue accepts "-5" or "-" but not an option name, so "--volume-from 4 5 3
                // --json" fails at the fourth value.
                if (!HasValue())
                    return Fail(Line({kVolumeFromOption, Text(CliText::NeedsFourVolumeValues)}));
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
        // The size check lets a bare "--" count as a value, while "--json" counts as a missing
        // one.
        return at_ < arguments_.size() && !(arguments_[at_].starts_with("--") && arguments_[at_].size() > 2);
    }

    // The value after an option.
    std::optional<std::string> Value(const std::string& option)
    {
        if (!HasValue()) {
            Fail(Line({option, Text(CliText::NeedsAValue)}));
            return std::nullopt;
        }
        return arguments_[at_++];
    }

    bool Once(const std::string& argument)
    {
        if (!argument.starts_with("-"))
            return true;
        // Compares exact text, so "-h --help" passes this check even though both set `help`.
        if (std::find(seen_.begin(), seen_.end(), argument) != seen_.end())
            return Fail(Line({argument, Text(CliText::GivenTwice)}));
        seen_.push_back(argument);
        return true;
    }

    bool CheckCombinations()
    {
        // Room volume may come from the volume setting or from --volume-from, not both.
        const bool volume = std::any_of(request_.settings.begin(), request_.settings.end(),
                                        [](const auto& setting) { return setting.first == RoomSetting::Volume; });
        if (volume && request_.volumeFrom)
            return Fail(Line({OptionName(RoomSetting::Volume), Text(CliText::And), kVolumeFromOption,
                              Text(CliText::ExcludeEachOther)}));
        // A CSV batch writes only CSV rows, so --json and --report are refused alongside it.
        if (request_.csv && (request_.json || request_.report))
            return Fail(Line({kCsv, Text(CliText::CsvCannotBeCombined), kJson, Text(CliText::Or), kReportOption}));
        return true;
    }

    bool Fail(std::string message)
    {
        // Keeps the first, more specific message, for example the one from Value, when a caller
        // fails again with a general one.
        if (error_.empty())
            error_ = std::move(message);
        return false;
    }

    // References to the caller's arguments and error string; ParseCommandLine keeps the Parser
    // alive only for the one Parse call.
    const std::vector<std::string>& arguments_;
    std::string& error_;
    std::size_t at_ = 0;
    std::vector<std::string> seen_;
    Request request_;
};

}  // namespace

std::filesystem::path DefaultReportFile() { return PathFromUtf8(kReportFileName); }

std::optional<Request> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    // Cleared first because Fail writes a message only into an empty string.
    error.clear();
    return Parser(arguments, error).Parse();
}

}  // namespace zef::cli
