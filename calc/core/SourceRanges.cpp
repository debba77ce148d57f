/*
 * Defines each source field's allowed values and the test of a value against them;
 * FirstValueOutOfRange walks this table in order and stops at the first field that InRange
 * refuses.
 */
#include "calc/core/SourceRanges.h"

#include <limits>

namespace zef {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

}  // namespace

const EnumTable<&SourceRange::field>& SourceRanges()
{
    // In the order of SourceField, so that the first refusal is the topmost field's.
    static constexpr EnumTable<&SourceRange::field> ranges{{
        {SourceField::Power, 0.0, false, kNoLimit, UserText::PowerNotPositive},
        {SourceField::Efficiency, 0.0, false, 100.0, UserText::EfficiencyOutOfRange},
        {SourceField::HeatingValue, 0.0, false, kNoLimit, UserText::HeatingValueNotPositive},
        {SourceField::RoomVolume, 0.0, true, kNoLimit, UserText::RoomVolumeNegative},
        {SourceField::AirExchange, 0.0, true, kNoLimit, UserText::AirExchangeNegative},
        {SourceField::AirVelocity, 0.0, false, kNoLimit, UserText::AirVelocityNotPositive},
        {SourceField::ExcessAir, 1.0, true, kNoLimit, UserText::ExcessAirBelowOne},
    }};
    return ranges;
}

bool InRange(const SourceRange& range, double value)
{
    // A NaN fails every comparison, so it is never in range; an excess air of exactly 1.0 passes
    // because its lowest is allowed, while a power of exactly 0.0 fails.
    const bool aboveLowest = range.lowestAllowed ? value >= range.lowest : value > range.lowest;
    return aboveLowest && value <= range.highest;
}

}  // namespace zef
