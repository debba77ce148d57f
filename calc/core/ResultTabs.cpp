#include "calc/core/ResultTabs.h"

#include "calc/core/BoilerRoomCalculation.h"
#include "numbers/NumberText.h"
#include "params/ParameterNames.h"

namespace zef {

namespace {

constexpr ResultRow kGeneralRows[] = {
    {UserText::GasConsumptionCaption, RowContent::NamedValue, names::kGasConsumption},
    {UserText::CombustionAirCaption, RowContent::NamedValue, names::kCombustionAir},
    {UserText::SupplyAirCaption, RowContent::NamedValue, names::kSupplyAir},
    {UserText::ExhaustAirCaption, RowContent::NamedValue, names::kExhaustAir},
};

constexpr ResultRow kGrilleRows[] = {
    {UserText::FreeSectionCaption, RowContent::NamedValue, names::kGrilleFreeSection},
    {UserText::GrilleAreaCaption, RowContent::NamedValue, names::kGrilleArea},
    {UserText::GrilleCountCaption, RowContent::GrilleCount, nullptr},
    {UserText::GrilleSizeCaption, RowContent::GrilleSize, nullptr},
};

constexpr ResultRow kDeflectorRows[] = {
    {UserText::ComputedDiameterCaption, RowContent::NamedValue, names::kDeflectorDiameter},
    {UserText::DeflectorCountCaption, RowContent::DeflectorCount, nullptr},
    {UserText::RequiredDiameterCaption, RowContent::DeflectorDiameter, nullptr},
};

constexpr ResultRow kGlazingRows[] = {
    {UserText::SmallRoomsGlazingCaption, RowContent::NamedValue, names::kGlazingSmall},
    {UserText::BuiltInRoomsGlazingCaption, RowContent::NamedValue, names::kGlazingBuiltIn},
};

constexpr std::array<ResultTabText, 4> kTabTexts{{
    {UserText::GeneralTab, kGeneralRows},
    {UserText::GrilleTab, kGrilleRows},
    {UserText::DeflectorTab, kDeflectorRows},
    {UserText::GlazingTab, kGlazingRows},
}};

}  // namespace

const ResultTabText& ResultTabTexts(ResultTab tab) { return kTabTexts[static_cast<std::size_t>(tab)]; }

std::string ResultRowText(const BoilerRoomCalculation& calculation, const ResultRow& row)
{
    switch (row.content) {
    case RowContent::NamedValue:
        break;
    case RowContent::GrilleCount:
        return IntegerToText(calculation.Grilles().Count());
    case RowContent::GrilleSize:
        return calculation.Grilles().Size();
    case RowContent::DeflectorCount:
        return IntegerToText(calculation.Deflectors().Count());
    case RowContent::DeflectorDiameter:
        return calculation.Deflectors().Diameter();
    }
    return AsText(calculation.Store().Bind(row.namedValue).Read());
}

std::optional<UserText> ResultRowHint(const BoilerRoomCalculation& calculation, const ResultRow& row)
{
    if (row.content == RowContent::GrilleSize && calculation.Grilles().Size() == Text(UserText::NoStandardSize))
        return UserText::NoStandardGrilleHint;
    if (row.content == RowContent::DeflectorDiameter &&
        calculation.Deflectors().Diameter() == Text(UserText::NoStandardSize))
        return UserText::NoStandardDeflectorHint;
    return std::nullopt;
}

}  // namespace zef
