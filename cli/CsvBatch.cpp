#include "cli/CsvBatch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/CliTexts.h"
#include "cli/CsvFormat.h"
#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/NotCalculatedMessage.h"
#include "cli/RoomSettings.h"
#include "params/ParameterNames.h"

namespace zef::cli {

namespace {

// What each result column shows.
enum class ResultSource { NamedValue, GrilleSize, DeflectorSize };

struct ResultColumn {
    const char* name;
    ResultSource source;
    const char* namedValue;
};

constexpr ResultColumn kResultColumns[] = {
    {"gas-consumption", ResultSource::NamedValue, names::kGasConsumption},
    {"combustion-air", ResultSource::NamedValue, names::kCombustionAir},
    {"supply-air", ResultSource::NamedValue, names::kSupplyAir},
    {"exhaust-air", ResultSource::NamedValue, names::kExhaustAir},
    {"free-section", ResultSource::NamedValue, names::kGrilleFreeSection},
    {"grille-area", ResultSource::NamedValue, names::kGrilleArea},
    {"grille-size", ResultSource::GrilleSize, nullptr},
    {"deflector-diameter", ResultSource::NamedValue, names::kDeflectorDiameter},
    {"deflector-size", ResultSource::DeflectorSize, nullptr},
    {"glazing-free-standing", ResultSource::NamedValue, names::kGlazingSmall},
    {"glazing-built-in", ResultSource::NamedValue, names::kGlazingBuiltIn},
};

constexpr std::size_t kFlushSize = 1 << 16;

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

class Batch {
public:
    Batch(const std::string& source, BoilerRoomCalculation& room, StandardErrorMessages& messages, std::FILE* out)
        : source_(source), room_(room), messages_(messages), out_(out)
    {
        for (const ResultColumn& column : kResultColumns)
            results_.push_back(column.namedValue ? room.Store().Bind(column.namedValue) : NamedValueStore::Binding());
    }

    int Run(std::string_view csv)
    {
        LineReader lines(csv);
        std::string_view line;
        while (lines.Next(line) && IsBlankLine(line)) {
        }
        if (lines.Number() == 0 || IsBlankLine(line)) {
            messages_.Report(Line({source_, ": ", Text(CliText::NoHeaderRow)}));
            return kWrongRequest;
        }
        if (!ReadHeader(line, lines.Number()))
            return kWrongRequest;
        WriteHeader();
        const BoilerRoomCalculation::Snapshot start = room_.TakeSnapshot();
        while (lines.Next(line)) {
            if (IsBlankLine(line))
                continue;
            room_.Restore(start);
            CalculateRow(line, lines.Number());
            if (buffer_.size() >= kFlushSize)
                Flush();
        }
        Flush();
        messages_.SetPlace({});
        return anyBad_ ? kNotCalculated : kDone;
    }

private:
    bool ReadHeader(std::string_view line, std::size_t number)
    {
        separator_ = CsvSeparator(line);
        std::vector<std::string> names;
        SplitCsvLine(line, separator_, names);
        for (const std::string& name : names) {
            const std::optional<RoomSetting> setting = FindRoomSetting(name);
            if (!setting) {
                std::string known;
                for (const RoomSettingName& entry : kRoomSettings)
                    known += std::string(known.empty() ? "" : ", ") + std::string(entry.name);
                messages_.Report(Line({Place(number), ": ", Text(CliText::UnknownColumn), Quoted(name),
                                       Text(CliText::TheColumnsAre), known, ")"}));
                return false;
            }
            if (std::find(columns_.begin(), columns_.end(), *setting) != columns_.end()) {
                messages_.Report(
                    Line({Place(number), ": ", Text(CliText::Column), Quoted(name), Text(CliText::NamedTwice)}));
                return false;
            }
            columns_.push_back(*setting);
        }
        return true;
    }

    void WriteHeader()
    {
        std::string line;
        for (const RoomSettingName& entry : kRoomSettings) {
            line += entry.name;
            line += separator_;
        }
        for (const ResultColumn& column : kResultColumns) {
            line += column.name;
            line += separator_;
        }
        line += "error\n";
        buffer_ += line;
    }

    void CalculateRow(std::string_view line, std::size_t number)
    {
        SplitCsvLine(line, separator_, cells_);
        messages_.SetPlace(Place(number));
        std::string error;
        if (cells_.size() != columns_.size()) {
            error = Line({std::to_string(cells_.size()), Text(CliText::ValuesFor), std::to_string(columns_.size()),
                          Text(CliText::Columns)});
        } else {
            error = ApplyCells();
        }
        if (!error.empty()) {
            messages_.Report(error);
            anyBad_ = true;
            WriteRow(/*calculated=*/false, error);
            return;
        }
        const CalculationOutcome outcome = room_.Calculate();
        if (!outcome.Complete()) {
            error = NotCalculatedMessage(room_, outcome);
            // A refused value has had its line already, as the window's message.
            if (outcome.Ran())
                messages_.Report(error);
            anyBad_ = true;
        }
        WriteRow(/*calculated=*/outcome.Ran(), error);
    }

    // Gives the room the row's values, in the order the settings are applied; the first value
    // refused ends it, and its reason is returned.
    std::string ApplyCells()
    {
        for (const RoomSettingName& entry : kRoomSettings) {
            const auto column = std::find(columns_.begin(), columns_.end(), entry.setting);
            if (column == columns_.end())
                continue;
            std::string& cell = cells_[static_cast<std::size_t>(column - columns_.begin())];
            if (cell.empty())
                return Line({Text(CliText::Column), Quoted(entry.name), ": ", Text(CliText::NoValue)});
            std::replace(cell.begin(), cell.end(), ',', '.');  // a decimal comma
            if (const auto refused = ApplyRoomSetting(room_, entry.setting, cell))
                return Line(
                    {Text(CliText::Column), Quoted(entry.name), ": ", Quoted(cell), Text(CliText::Is), *refused});
        }
        return {};
    }

    void WriteRow(bool calculated, const std::string& error)
    {
        for (const RoomSettingName& entry : kRoomSettings) {
            const auto column = std::find(columns_.begin(), columns_.end(), entry.setting);
            // A row that was not calculated shows its values as they were given.
            const bool given = column != columns_.end() && !calculated && cells_.size() == columns_.size();
            AppendCsvCell(buffer_,
                          given ? cells_[static_cast<std::size_t>(column - columns_.begin())]
                                : RoomSettingText(room_, entry.setting),
                          separator_);
            buffer_ += separator_;
        }
        for (std::size_t i = 0; i < std::size(kResultColumns); ++i) {
            if (calculated)
                AppendCsvCell(buffer_, ResultText(kResultColumns[i], results_[i]), separator_);
            buffer_ += separator_;
        }
        AppendCsvCell(buffer_, error, separator_);
        buffer_ += '\n';
    }

    std::string ResultText(const ResultColumn& column, const NamedValueStore::Binding& value) const
    {
        switch (column.source) {
        case ResultSource::NamedValue:
            break;
        case ResultSource::GrilleSize:
            return room_.Grilles().Size();
        case ResultSource::DeflectorSize:
            return room_.Deflectors().Diameter();
        }
        return AsText(value.Read());
    }

    std::string Place(std::size_t line) const { return source_ + ":" + std::to_string(line); }

    void Flush()
    {
        std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
        buffer_.clear();
    }

    const std::string& source_;
    BoilerRoomCalculation& room_;
    StandardErrorMessages& messages_;
    std::FILE* out_;
    std::vector<NamedValueStore::Binding> results_;
    std::vector<RoomSetting> columns_;
    char separator_ = ',';
    std::vector<std::string> cells_;
    std::string buffer_;
    bool anyBad_ = false;
};

}  // namespace

int RunCsvBatch(std::string_view csv, const std::string& source, BoilerRoomCalculation& room,
                StandardErrorMessages& messages, std::FILE* out)
{
    return Batch(source, room, messages, out).Run(csv);
}

}  // namespace zef::cli
