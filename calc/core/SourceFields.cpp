#include "calc/core/SourceFields.h"

#include "params/ParameterNames.h"

namespace zef {

const SourceFieldText& SourceFieldTexts(SourceField field)
{
    // In the order of SourceField.
    static const std::array<SourceFieldText, kSourceFieldCount> texts{{
        {names::kPower, UserText::PowerCaption},
        {names::kEfficiency, UserText::EfficiencyCaption},
        {names::kHeatingValue, UserText::HeatingValueCaption},
        {names::kRoomVolume, UserText::RoomVolumeCaption},
        {names::kAirExchange, UserText::AirExchangeCaption},
        {names::kAirVelocity, UserText::AirVelocityCaption},
        {names::kExcessAir, UserText::ExcessAirCaption},
    }};
    return texts[Index(field)];
}

}  // namespace zef
