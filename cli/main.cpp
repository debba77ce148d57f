// zef-calc: the base calculation without a window. Loads the saved inputs (zef.ft) as the window
// program does, runs the nine formula steps with the given power unit and boiler type, and prints
// each result under its name with the program's number text.
//
//   zef-calc --unit kW|MW|kcal/h|Gcal/h [--boiler open|closed] [--inputs FILE]
//
// Exit status: 0 when every step was calculated, 1 when a step failed (its message goes to the
// standard error), 2 for a wrong command line or an inputs file that cannot be read.

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "calc/core/BaseCalculation.h"
#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "formula/NumberText.h"
#include "params/NamedValueStore.h"
#include "params/ParameterNames.h"
#include "params/SavedInputsFile.h"

namespace zef {
namespace {

constexpr const char* kUsage =
    "usage: zef-calc --unit kW|MW|kcal/h|Gcal/h [--boiler open|closed] [--inputs FILE]\n";

// Command-line names of the power units, in the order of the power unit list.
constexpr std::array<std::string_view, 4> kUnitOptions = {"kW", "MW", "kcal/h", "Gcal/h"};

struct Options {
    int unit = kNoPowerUnit;
    int boilerType = kOpenChamber;
    std::optional<std::filesystem::path> inputs;
};

std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const std::string_view value = argv[i + 1];
        if (option == "--unit") {
            for (std::size_t unit = 0; unit < kUnitOptions.size(); ++unit)
                if (value == kUnitOptions[unit] || value == kPowerUnits[unit].name)
                    options.unit = static_cast<int>(unit);
            if (options.unit == kNoPowerUnit)
                return std::nullopt;
        } else if (option == "--boiler" && (value == "open" || value == "closed")) {
            options.boilerType = value == "closed" ? kClosedChamber : kOpenChamber;
        } else if (option == "--inputs") {
            options.inputs = std::filesystem::path(value);
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || options.unit == kNoPowerUnit)
        return std::nullopt;
    return options;
}

// The folder of the running program, where the window program keeps zef.ft too.
std::filesystem::path ProgramFolder(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

class StandardErrorMessages : public MessageService {
public:
    void ShowMessage(std::string_view caption, std::string_view text) override
    {
        std::fprintf(stderr, "%.*s %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
    }
};

// A source value as the window's number field would hand it to the formulas: its number when
// the loaded text is one, otherwise an empty value (0).
HeldArgument FieldValue(NamedValueStore& store, const char* name)
{
    HeldArgument argument;
    argument.Set(NumberFieldValue(AsText(store.Bind(name).Read())));
    return argument;
}

int Run(const Options& options, const char* argv0)
{
    NamedValueStore store;
    SavedInputsFile inputs(store, options.inputs ? *options.inputs : SavedInputsFile::LocationFor(ProgramFolder(argv0)));
    inputs.Load();

    HeldArgument efficiency = FieldValue(store, names::kEfficiency);
    HeldArgument heatingValue = FieldValue(store, names::kHeatingValue);
    HeldArgument roomVolume = FieldValue(store, names::kRoomVolume);
    HeldArgument airExchange = FieldValue(store, names::kAirExchange);
    HeldArgument airVelocity = FieldValue(store, names::kAirVelocity);
    HeldArgument excessAir = FieldValue(store, names::kExcessAir);
    StandardErrorMessages messages;
    BaseCalculation calculation(store, messages,
                                {efficiency, heatingValue, roomVolume, airExchange, airVelocity, excessAir});
    calculation.SetConvertedPower(
        ConvertedPower(options.unit, NumberFieldValue(AsText(store.Bind(names::kPower).Read()))));
    calculation.SetBoilerType(options.boilerType);
    const int failed = calculation.Run();

    for (const FormulaStep& step : FormulaSteps(options.boilerType)) {
        const DataValue value = store.Bind(step.resultName).Read();
        std::printf("%s = %s\n", step.resultName, value.isEmpty() ? "-" : AsText(value).c_str());
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace zef

int main(int argc, char** argv)
{
    const std::optional<zef::Options> options = zef::ParseOptions(argc, argv);
    if (!options) {
        std::fputs(zef::kUsage, stderr);
        return 2;
    }
    // A file named on the command line must be there: the defaults in its place would hide a typo.
    if (options->inputs) {
        if (const auto problem = zef::SavedInputsFile::ProblemLoading(*options->inputs)) {
            std::fprintf(stderr, "zef-calc: %s\n", problem->c_str());
            return 2;
        }
    }
    return zef::Run(*options, argv[0]);
}
