// zef-calc: the boiler room calculator without a window, for scripts, batches of rooms and
// machines without a display. It runs the same calculation as the window program, from the same
// saved inputs file (which it never writes) and the options; see its usage text in CliTexts.cpp.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "calc/core/RoomVolumeFromTexts.h"
#include "calc/core/SavedTextsThatAreNoNumbers.h"
#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "cli/CsvBatch.h"
#include "cli/ErrorLine.h"
#include "cli/ExitStatus.h"
#include "cli/NotCalculatedMessage.h"
#include "cli/ResultJson.h"
#include "cli/ResultText.h"
#include "cli/SavedInputsWarnings.h"
#include "cli/StandardErrorMessages.h"
#include "cli/StandardOutput.h"
#include "files/FileBytes.h"
#include "files/ProgramEnvironment.h"
#include "files/Utf8Path.h"
#include "params/ParameterNames.h"
#include "params/SavedInputsFile.h"
#include "report/core/ReportFile.h"
#include "session/Calculator.h"

namespace zef::cli {
namespace {

// Whether two paths name the same file: one file under both (through a link too), or, where
// the file does not exist yet, the same place.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    const std::filesystem::path placeA = std::filesystem::weakly_canonical(a, error);
    if (error)
        return false;
    const std::filesystem::path placeB = std::filesystem::weakly_canonical(b, error);
    return !error && placeA == placeB;
}

bool ReadStandardInput(std::string& text)
{
    char chunk[1 << 16];
    std::size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof chunk, stdin)) > 0)
        text.append(chunk, read);
    return !std::ferror(stdin);
}

class CommandRun {
public:
    CommandRun(const Request& request, StandardOutput& out)
        : request_(request), out_(out), calculator_(store_, messages_)
    {
    }

    int Run(const char* argv0)
    {
        if (!LoadInputs(argv0) || !ReportSparesTheSavedInputs())
            return kWrongRequest;
        // The choices saved in zef.ft; kW and an open chamber where none was saved. A saved text
        // that names no unit or boiler type ("мвт") chooses none, as in the window: unless an
        // option or a CSV column gives one, the room is not calculated.
        room_.FillSourceFields();
        if (!room_.ChosenPowerUnit() && AsText(store_.Bind(names::kPowerUnitChoice).Read()).empty())
            room_.SetPowerUnit(PowerUnit::Kilowatt);
        if (!room_.ChosenChamber() && AsText(store_.Bind(names::kBoilerTypeChoice).Read()).empty())
            room_.SetChamber(Chamber::Open);
        for (const auto& [setting, text] : request_.settings) {
            if (const auto refused = ApplyRoomSetting(room_, setting, text)) {
                messages_.Report(Line({OptionName(setting), ": ", Quoted(text), Text(CliText::Is), *refused}));
                return kWrongRequest;
            }
        }
        if (request_.volumeFrom) {
            if (const int status = TakeVolumeFrom(*request_.volumeFrom); status != kDone)
                return status;
        }
        WarnOfSavedTextsThatAreNoNumbers();
        if (request_.csv)
            return RunBatch(*request_.csv);
        return CalculateOneRoom();
    }

private:
    bool LoadInputs(const char* argv0)
    {
        if (request_.inputs) {
            // A file named by the user must be there: the defaults in its place would hide a typo.
            if (const auto problem = SavedInputsFile::ProblemLoading(*request_.inputs)) {
                messages_.Report(
                    Line({Text(CliText::CannotReadInputsFile), Quoted(PathText(*request_.inputs)), ": ", *problem}));
                return false;
            }
            savedInputs_ = SavedInputsLocation(*request_.inputs);
            for (const std::string& warning : SavedInputsWarnings(savedInputs_))
                messages_.Report(warning);
            inputsFile_ = SavedInputsFile(store_, savedInputs_).Load();
        } else {
            savedInputs_ = SavedInputsFile::LocationFor(RunningProgramFolder(argv0));
            for (const std::string& warning : SavedInputsWarnings(savedInputs_))
                messages_.Report(warning);
            inputsFile_ = SavedInputsFile(store_, savedInputs_).Load();
        }
        return true;
    }

    // zef-calc never writes the saved inputs: a report named after a zef.ft in use (the file, or
    // the one that gives its starting values) is refused before anything is calculated.
    bool ReportSparesTheSavedInputs() const
    {
        if (!request_.report)
            return true;
        for (const std::filesystem::path& inputs : {savedInputs_.file, savedInputs_.startingValues}) {
            if (!inputs.empty() && IsSameFile(*request_.report, inputs)) {
                messages_.Report(Line(
                    {kReportOption, ": ", Quoted(PathText(*request_.report)), Text(CliText::IsTheSavedInputsFile)}));
                return false;
            }
        }
        return true;
    }

    // The window shows nothing for a saved text that is no number; here, where nobody sees the
    // fields, each one gets a line, and the calculation goes on reading it as empty.
    void WarnOfSavedTextsThatAreNoNumbers() const
    {
        for (const SavedTextThatIsNoNumber& saved : SavedTextsThatAreNoNumbers(room_)) {
            messages_.Report(Line({Text(CliText::WarningPrefix), PathText(inputsFile_), ": ",
                                   Quoted(SourceFieldTexts(saved.field).namedValue), " = ", Quoted(saved.text),
                                   Text(CliText::NoNumberReadAsEmpty)}));
        }
    }

    // The room volume window's calculation, which here takes complete numbers only: a text that
    // is the beginning of one is refused as any other text that is no number (a wrong command
    // line); numbers whose volume cannot be calculated (beyond the double range) get the
    // formula's message, as a step of the calculation that could not be done.
    int TakeVolumeFrom(const std::array<std::string, 4>& texts)
    {
        RoomVolumeFromTexts calculation(texts);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (calculation.Judgements()[i] != NumberEdit::Accept) {
                messages_.Report(
                    Line({kVolumeFromOption, ": ", Quoted(texts[i]), Text(CliText::Is), Text(CliText::NotANumber)}));
                return kWrongRequest;
            }
        }
        const std::optional<double> volume = calculation.Evaluate(messages_);
        if (!volume)
            return kNotCalculated;
        room_.TakeRoomVolume(*volume);
        return kDone;
    }

    int RunBatch(const std::string& source)
    {
        std::string csv;
        std::string reason(Text(CliText::CannotBeRead));
        const bool read = source == "-" ? ReadStandardInput(csv)
                                        : ReadFileBytes(PathFromUtf8(source), csv, &reason) == FileRead::Done;
        if (!read) {
            messages_.Report(Line({Text(CliText::CannotReadCsvFile), Quoted(source), ": ", reason}));
            return kWrongRequest;
        }
        return RunCsvBatch(csv, source == "-" ? std::string(Text(CliText::StandardInput)) : source, room_, messages_,
                           out_);
    }

    int CalculateOneRoom()
    {
        if (!room_.ChosenChamber()) {
            messages_.Report(Text(CliText::NoBoilerType));
            out_.Write(request_.json ? ResultJson(room_) : ResultText(room_));
            return kNotCalculated;
        }
        const CalculationOutcome outcome = room_.Calculate();
        out_.Write(request_.json ? ResultJson(room_) : ResultText(room_));
        if (!outcome.Complete()) {
            // A refused value has had its line already, the window's message, which says it all.
            if (outcome.Ran()) {
                messages_.Report(NotCalculatedMessage(room_, outcome));
                if (request_.report)
                    messages_.Report(Text(CliText::NoReport));
            }
            return kNotCalculated;
        }
        if (request_.report && !WriteReport(*request_.report))
            return kNotCalculated;
        return kDone;
    }

    // The report is written, never opened.
    bool WriteReport(const std::filesystem::path& file)
    {
        return WriteReportFile(file, calculator_.ReportBytes(), messages_);
    }

    const Request& request_;
    StandardOutput& out_;
    SavedInputsLocation savedInputs_{{}};
    std::filesystem::path inputsFile_;  // the zef.ft the inputs were read from
    NamedValueStore store_;
    StandardErrorMessages messages_;
    zef::Calculator calculator_;
    BoilerRoomCalculation& room_ = calculator_.Room();
};

// The output is closed before the program ends, so that a write that failed at the last flush
// still changes the exit status: a script must not take a cut-off output for the whole.
int Finish(StandardOutput& out, int status)
{
    if (out.Close())
        return status;
    StandardErrorMessages().Report(Line({Text(CliText::CannotWriteStandardOutput), out.Reason()}));
    return status == kDone ? kNotCalculated : status;
}

}  // namespace
}  // namespace zef::cli

int main(int argc, char** argv)
{
    using namespace zef::cli;
    zef::UseUtf8StandardStreams();
    const std::vector<std::string> arguments = zef::ProgramArguments(argc, argv);
    std::string error;
    const std::optional<Request> request = ParseCommandLine(arguments, error);
    if (!request) {
        StandardErrorMessages().Report(error);
        return kWrongRequest;
    }
    StandardOutput out(stdout);
    if (request->help) {
        out.Write(Text(CliText::Usage));
        return Finish(out, kDone);
    }
    return Finish(out, CommandRun(*request, out).Run(argv[0]));
}
