/*
 * Turns option and CSV column names into RoomSetting values, applies a setting's text to a
 * BoilerRoomCalculation and reads the setting back in the same form. The seven source settings go
 * through SourceFieldOf to the room's number fields. The unit, the boiler type and the two counts
 * are parsed here, by matching the unit and boiler tables or a single digit. ApplyRoomSetting
 * returns the refusal text, or nothing when the text was taken.
 */
#include "cli/RoomSettings.h"

#include <algorithm>

#include "calc/core/BoilerTypes.h"
#include "calc/core/CountRange.h"
#include "calc/core/PowerUnits.h"
#include "cli/CliTexts.h"
#include "numbers/NumberText.h"

namespace zef::cli {

namespace {

// Only the seven source settings have a field; the other four give nothing, so each caller handles
// them in its own switch.
std::optional<SourceField> SourceFieldOf(RoomSetting setting)
{
    switch (setting) {
    case RoomSetting::Power:
        return SourceField::Power;
    case RoomSetting::Efficiency:
        return SourceField::Efficiency;
    case RoomSetting::HeatingValue:
        return SourceField::HeatingValue;
    case RoomSetting::Volume:
        return SourceField::RoomVolume;
    case RoomSetting::AirExchange:
        return SourceField::AirExchange;
    case RoomSetting::Velocity:
        return SourceField::AirVelocity;
    case RoomSetting::ExcessAir:
        return SourceField::ExcessAir;
    case RoomSetting::Unit:
    case RoomSetting::Chamber:
    case RoomSetting::Grilles:
    case RoomSetting::Deflectors:
        break;
    }
    return std::nullopt;
}

// A unit matches by its option name or its displayed name, exactly and with letter case counting;
// the first matching table entry wins.
std::optional<PowerUnit> UnitNamed(std::string_view text)
{
    for (const PowerUnitEntry& entry : kPowerUnits)
        if (text == entry.optionName || text == entry.name)
            return entry.unit;
    return std::nullopt;
}

std::optional<Chamber> ChamberNamed(std::string_view text)
{
    for (const ChamberEntry& entry : kBoilerTypes)
        if (text == entry.optionName || text == entry.shortName)
            return entry.chamber;
    return std::nullopt;
}

// Exactly one digit from kMinimumCount to kMaximumCount is taken, so "12", " 3" or an empty text
// is refused.
std::optional<int> Count(std::string_view text)
{
    if (text.size() != 1 || text[0] < '0' + kMinimumCount || text[0] > '0' + kMaximumCount)
        return std::nullopt;
    return text[0] - '0';
}

}  // namespace

std::optional<RoomSetting> FindRoomSetting(std::string_view name)
{
    // Only the given name's ASCII capitals are folded, so "Air-Exchange" finds "air-exchange";
    // std::equal over both ranges also requires the same length.
    for (const RoomSettingName& entry : kRoomSettings)
        if (std::equal(entry.name.begin(), entry.name.end(), name.begin(), name.end(),
                       [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); }))
            return entry.setting;
    return std::nullopt;
}

std::string OptionName(RoomSetting setting)
{
    // The table lists its entries in enum order, so a setting's value indexes its own entry.
    return "--" + std::string(kRoomSettings[static_cast<std::size_t>(setting)].name);
}

std::optional<std::string> ApplyRoomSetting(BoilerRoomCalculation& room, RoomSetting setting, std::string_view text)
{
    if (const std::optional<SourceField> field = SourceFieldOf(setting)) {
        // False from EnterSourceNumber means the text was not taken as a number.
        if (!room.EnterSourceNumber(*field, NumberFieldInput(text)))
            return std::string(Text(CliText::NotANumber));
        return std::nullopt;
    }
    switch (setting) {
    case RoomSetting::Unit:
        if (const auto unit = UnitNamed(text)) {
            room.SetPowerUnit(*unit);
            return std::nullopt;
        }
        return std::string(Text(CliText::NotAPowerUnit));
    case RoomSetting::Chamber:
        if (const auto chamber = ChamberNamed(text)) {
            room.SetChamber(*chamber);
            return std::nullopt;
        }
        return std::string(Text(CliText::NotAChamber));
    case RoomSetting::Grilles:
    case RoomSetting::Deflectors:
        if (const auto count = Count(text)) {
            // Grilles and deflectors share the digit check and differ only in which count they
            // set.
            if (setting == RoomSetting::Grilles)
                room.Grilles().SetCount(*count);
            else
                room.Deflectors().SetCount(*count);
            return std::nullopt;
        }
        return std::string(Text(CliText::NotACount));
    default:
        break;
    }
    // Only RoomSetting::Count, which sets nothing, reaches this refusal.
    return std::string(Text(CliText::NotASetting));
}

std::string_view RoomSettingText(const BoilerRoomCalculation& room, RoomSetting setting)
{
    // The digits are in static storage, so the returned view outlives the call.
    static constexpr std::string_view kCounts[] = {"0", "1", "2", "3", "4"};
    if (const std::optional<SourceField> field = SourceFieldOf(setting))
        return room.SourceText(*field);
    switch (setting) {
    case RoomSetting::Unit:
        if (const auto unit = room.ChosenPowerUnit())
            return EntryOf(*unit).optionName;
        return {};
    case RoomSetting::Chamber:
        if (const auto chamber = room.ChosenChamber())
            return EntryOf(*chamber).optionName;
        return {};
    case RoomSetting::Grilles:
        return kCounts[static_cast<std::size_t>(room.Grilles().Count())];
    case RoomSetting::Deflectors:
        return kCounts[static_cast<std::size_t>(room.Deflectors().Count())];
    default:
        break;
    }
    return {};
}

}  // namespace zef::cli
