#include "cli/CsvBatch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/CliTexts.h"
#include "cli/CsvEncoding.h"
#include "cli/CsvFormat.h"
#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/NotCalculatedMessage.h"
#include "cli/RoomSettings.h"
#include "encoding/Cp1251.h"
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

// A line of blanks, or of blanks and separators only, as a spreadsheet leaves at a sheet's end;
// before the header any of the separators a header may use counts.
bool IsBlankLine(std::string_view line, std::string_view separators = ",;\t")
{
    for (const char c : line)
        if (c != ' ' && c != '\t' && separators.find(c) == std::string_view::npos)
            return false;
    return true;
}

// Whether a column holds numbers: all but the power unit and the combustion chamber.
bool IsNumberColumn(RoomSetting setting) { return setting != RoomSetting::Unit && setting != RoomSetting::Chamber; }

class Batch {
public:
    Batch(const std::string& source, BoilerRoomCalculation& room, StandardErrorMessages& messages, StandardOutput& out)
        : source_(source), room_(room), messages_(messages), out_(out)
    {
        for (const ResultColumn& column : kResultColumns)
            results_.push_back(column.namedValue ? room.Store().Bind(column.namedValue) : NamedValueStore::Binding());
    }

    int Run(std::string_view bytes)
    {
        std::string decoded;
        const CsvText csv = DecodeCsv(bytes, decoded);
        encoding_ = csv.encoding;
        LineReader lines(csv.text);
        std::string_view line;
        while (lines.Next(line) && IsBlankLine(line)) {
        }
        if (lines.Number() == 0 || IsBlankLine(line)) {
            messages_.Report(Line({source_, ": ", Text(CliText::NoHeaderRow)}));
            return kWrongRequest;
        }
        if (!ReadHeader(line, lines.Number()))
            return kWrongRequest;
        lines.SetSeparator(separator_);
        ReadDecimalMarks(lines);
        if (csv.utf8Mark)
            buffer_ += "\xEF\xBB\xBF";  // so that a spreadsheet reads the rows as UTF-8 too
        WriteHeader();
        const BoilerRoomCalculation::Snapshot start = room_.TakeSnapshot();
        while (lines.Next(line) && !out_.Failed()) {
            if (IsBlankLine(line, std::string_view(&separator_, 1)))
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
        // Empty cells at the header's end, as a spreadsheet writes cells beyond the table.
        while (!names.empty() && names.back().find_first_not_of(' ') == std::string::npos)
            names.pop_back();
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

    // The decimal mark of the file's numbers, read and written back: a comma-separated file's is
    // the point; a semicolon-separated file's is the comma (as a spreadsheet whose list separator
    // is the semicolon writes its numbers), unless its number cells use decimal points and none
    // a decimal comma. Where number cells use both marks, a cell with the other mark than the
    // file's contradicts it ("1,500" among points may be 1.5 or 1500) and is refused.
    void ReadDecimalMarks(LineReader rows)
    {
        bool point = false;
        bool comma = false;
        std::string_view line;
        while (rows.Next(line)) {
            SplitCsvLine(line, separator_, cells_);
            for (std::size_t i = 0; i < std::min(cells_.size(), columns_.size()); ++i) {
                if (!IsNumberColumn(columns_[i]))
                    continue;
                comma = comma || cells_[i].find(',') != std::string::npos;
                point = point || cells_[i].find('.') != std::string::npos;
            }
        }
        decimalMark_ = separator_ == ';' && (comma || !point) ? ',' : '.';
        if (point && comma)
            contradictingMark_ = decimalMark_ == '.' ? ',' : '.';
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
        // Empty cells beyond the header's columns belong to no column.
        while (cells_.size() > columns_.size() && cells_.back().find_first_not_of(' ') == std::string::npos)
            cells_.pop_back();
        messages_.SetPlace(Place(number));
        std::string error;
        if (cells_.size() != columns_.size()) {
            error = Line({std::to_string(cells_.size()), Text(CliText::ValuesFor), std::to_string(columns_.size()),
                          Text(CliText::Columns)});
        } else {
            error = ApplyCells();
        }
        if (error.empty() && !room_.ChosenChamber())
            error = Text(CliText::NoBoilerType);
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
            const std::string& cell = cells_[static_cast<std::size_t>(column - columns_.begin())];
            if (cell.empty())
                return Line({Text(CliText::Column), Quoted(entry.name), ": ", Text(CliText::NoValue)});
            if (contradictingMark_ && IsNumberColumn(entry.setting) &&
                cell.find(contradictingMark_) != std::string::npos)
                return Line({Text(CliText::Column), Quoted(entry.name), ": ", Quoted(cell), Text(CliText::Is),
                             Text(contradictingMark_ == ',' ? CliText::DecimalCommaAmongPoints
                                                            : CliText::DecimalPointAmongCommas)});
            if (const auto refused = ApplyRoomSetting(room_, entry.setting, cell)) {
                // A value cut short by a NUL byte (a file padded by its writer) is named by that.
                if (const std::size_t nul = cell.find('\0'); nul != std::string::npos)
                    return Line({Text(CliText::Column), Quoted(entry.name), ": ", Text(CliText::EndsAtNul),
                                 Quoted(std::string_view(cell).substr(0, nul))});
                return Line(
                    {Text(CliText::Column), Quoted(entry.name), ": ", Quoted(cell), Text(CliText::Is), *refused});
            }
        }
        return {};
    }

    void WriteRow(bool calculated, const std::string& error)
    {
        for (const RoomSettingName& entry : kRoomSettings) {
            const auto column = std::find(columns_.begin(), columns_.end(), entry.setting);
            // A row that was not calculated shows its values as they were given; a unit and a
            // chamber keep the spelling they were given in ("кВт" stays "кВт"). Shown as an error
            // line shows it, so that a control character or a direction override in it cannot
            // act on the terminal or the spreadsheet that reads the row.
            const bool given = column != columns_.end() && (!calculated || !IsNumberColumn(entry.setting)) &&
                               cells_.size() == columns_.size();
            if (given)
                AppendCsvCell(buffer_, Printable(cells_[static_cast<std::size_t>(column - columns_.begin())]),
                              separator_);
            else if (IsNumberColumn(entry.setting))
                AppendNumberCell(RoomSettingText(room_, entry.setting));
            else
                AppendCsvCell(buffer_, RoomSettingText(room_, entry.setting), separator_);
            buffer_ += separator_;
        }
        for (std::size_t i = 0; i < std::size(kResultColumns); ++i) {
            if (calculated)
                AppendResultCell(kResultColumns[i], results_[i]);
            buffer_ += separator_;
        }
        AppendCsvCell(buffer_, error, separator_);
        buffer_ += '\n';
    }

    void AppendResultCell(const ResultColumn& column, const NamedValueStore::Binding& value)
    {
        switch (column.source) {
        case ResultSource::NamedValue:
            AppendNumberCell(AsText(value.Stored()));
            return;
        case ResultSource::GrilleSize:
            AppendCsvCell(buffer_, room_.Grilles().Size(), separator_);
            return;
        case ResultSource::DeflectorSize:
            AppendCsvCell(buffer_, room_.Deflectors().Diameter(), separator_);
            return;
        }
    }

    // A number text with the file's decimal mark in place of the point.
    void AppendNumberCell(std::string_view number)
    {
        if (decimalMark_ == '.') {
            AppendCsvCell(buffer_, number, separator_);
            return;
        }
        number_.assign(number);
        std::replace(number_.begin(), number_.end(), '.', decimalMark_);
        AppendCsvCell(buffer_, number_, separator_);
    }

    std::string Place(std::size_t line) const { return source_ + ":" + std::to_string(line); }

    // Writes the rows made so far, whole lines, in the file's encoding (a character beyond
    // Windows-1251, of a message, becomes "?").
    void Flush()
    {
        if (encoding_ == CsvEncoding::Cp1251)
            buffer_ = EncodeCp1251(buffer_);
        out_.Write(buffer_);
        buffer_.clear();
    }

    const std::string& source_;
    BoilerRoomCalculation& room_;
    StandardErrorMessages& messages_;
    StandardOutput& out_;
    std::vector<NamedValueStore::Binding> results_;
    std::vector<RoomSetting> columns_;
    CsvEncoding encoding_ = CsvEncoding::Utf8;
    char separator_ = ',';
    char decimalMark_ = '.';
    char contradictingMark_ = 0;  // the decimal mark a number cell may not have; none when 0
    std::vector<std::string> cells_;
    std::string number_;  // a number written with a decimal comma
    std::string buffer_;
    bool anyBad_ = false;
};

}  // namespace

int RunCsvBatch(std::string_view bytes, const std::string& source, BoilerRoomCalculation& room,
                StandardErrorMessages& messages, StandardOutput& out)
{
    return Batch(source, room, messages, out).Run(bytes);
}

}  // namespace zef::cli
