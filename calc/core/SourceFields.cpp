/*
 * Maps each source field to the named value it publishes and is filled from, and to its label
 * caption. SourceFieldTexts answers by looking the field up in one constant table.
 */
#include "calc/core/SourceFields.h"

#include "params/ParameterNames.h"

namespace zef {

namespace {

// The entries are listed in SourceField's order, one for each of its seven fields, Count excluded.
constexpr EnumTable<&SourceFieldText::field> kTexts{{
    {SourceField::Power, names::kPower, UserText::PowerCaption},
    {SourceField::Efficiency, names::kEfficiency, UserText::EfficiencyCaption},
    {SourceField::HeatingValue, names::kHeatingValue, UserText::HeatingValueCaption},
    {SourceField::RoomVolume, names::kRoomVolume, UserText::RoomVolumeCaption},
    {SourceField::AirExchange, names::kAirExchange, UserText::AirExchangeCaption},
    {SourceField::AirVelocity, names::kAirVelocity, UserText::AirVelocityCaption},
    {SourceField::ExcessAir, names::kExcessAir, UserText::ExcessAirCaption},
}};

}  // namespace

const SourceFieldText& SourceFieldTexts(SourceField field) { return kTexts[field]; }

}  // namespace zef
