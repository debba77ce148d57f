#include "calc/core/SourceFields.h"

#include "params/ParameterNames.h"

namespace zef {

const SourceFieldText& SourceFieldTexts(SourceField field)
{
    // In the order of SourceField. Two captions end with a blank, as the panel shows them.
    static const std::array<SourceFieldText, kSourceFieldCount> texts{{
        {names::kPower, "Мощность котельной, Q"},
        {names::kEfficiency, "КПД котельной (котла), %"},
        {names::kHeatingValue, "Низшая теплота сгорания газа, Qpн(ккал/нм3)"},
        {names::kRoomVolume, "Объем котельной, V (м3) "},
        {names::kAirExchange, "Требуемый воздухообмен в котельной, (1/час)"},
        {names::kAirVelocity, "Допустимая скор. воздуха в решетке, v(м/с) "},
        {names::kExcessAir, "Коэффиц.избытка воздуха за котлами, alfa"},
    }};
    return texts[Index(field)];
}

}  // namespace zef
