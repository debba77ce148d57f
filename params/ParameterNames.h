#pragma once

namespace zef::names {

// The names under which values are exchanged, character for character.
// Source values (kept in the saved inputs file).
inline constexpr const char* kPower = "мощность котельной";
inline constexpr const char* kEfficiency = "КПД";
inline constexpr const char* kHeatingValue = "низшая теплотворная способность";
inline constexpr const char* kRoomVolume = "объем котельной";
inline constexpr const char* kAirExchange = "кратность воздухообмена";
inline constexpr const char* kAirVelocity = "Допустимая скорость воздуха в решетке";
inline constexpr const char* kExcessAir = "Коэффиц.избытка воздуха за котлами";
// Boiler type: 0 open, 1 closed combustion chamber; empty until chosen.
inline constexpr const char* kChamberType = "камеры сгорания";
// The two choices kept in zef.ft beside the seven source values, as texts: the power unit by the
// name its list shows ("кВт"), the boiler type by its short name ("открытая", "закрытая"); empty
// until chosen.
inline constexpr const char* kPowerUnitChoice = "единицы мощности";
inline constexpr const char* kBoilerTypeChoice = "тип котлов";
// Results of the base calculation.
// The heat output in kW that the last calculation used (the power times its unit's factor), as
// the report prints it beside the gas consumption computed from it.
inline constexpr const char* kPowerInKilowatts = "мощность котельной в кВт";
inline constexpr const char* kGasConsumption = "расход газа";
inline constexpr const char* kCombustionAir = "Удельная потребность в воздухе для горения";
inline constexpr const char* kSupplyAir = "Объем воздуха поступающий в котельную";
inline constexpr const char* kExhaustAir = "Объем воздуха выходящий из котельной";
inline constexpr const char* kGrilleFreeSection = "Необходимая площадь решетки";
inline constexpr const char* kGrilleArea = "Площадь решетки, м2";
inline constexpr const char* kDeflectorDiameter = "диаметр дефлектора";
inline constexpr const char* kGlazingSmall =
    "площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных";
inline constexpr const char* kGlazingBuiltIn =
    "площадь остекления для для котельных-встороенных, пристроенных и крышных";

}  // namespace zef::names
