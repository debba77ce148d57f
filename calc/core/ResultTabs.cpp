#include "calc/core/ResultTabs.h"

#include "calc/core/BoilerRoomCalculation.h"
#include "formula/NumberText.h"
#include "params/ParameterNames.h"

namespace zef {

namespace {

// The first caption ends with a blank, as the page shows it.
constexpr ResultRow kGeneralRows[] = {
    {"Расход газа котельной, В(нм3/час) ", RowContent::NamedValue, names::kGasConsumption},
    {"Расход воздуха на технологические нужды, Lтехн(м3/ч)", RowContent::NamedValue, names::kCombustionAir},
    {"Расход приточного воздуха, Lприт(м3/ч)", RowContent::NamedValue, names::kSupplyAir},
    {"Расход вытяжного воздуха, Lвыт(м3/час)", RowContent::NamedValue, names::kExhaustAir},
};

constexpr ResultRow kGrilleRows[] = {
    {"Живое сечение решетки, м2", RowContent::NamedValue, names::kGrilleFreeSection},
    {"Площадь решетки, м2", RowContent::NamedValue, names::kGrilleArea},
    {"Выбор количества решеток, шт", RowContent::GrilleCount, nullptr},
    {"Размер решетки, мм", RowContent::GrilleSize, nullptr},
};

constexpr ResultRow kDeflectorRows[] = {
    {"Расчетный диаметр дефлектора, мм", RowContent::NamedValue, names::kDeflectorDiameter},
    {"Выбор количества дефлекторов, шт", RowContent::DeflectorCount, nullptr},
    {"Необходимый диаметр дефлектора, мм", RowContent::DeflectorDiameter, nullptr},
};

// The captions are not the names of the values shown.
constexpr ResultRow kGlazingRows[] = {
    {"Площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных, м2",
     RowContent::NamedValue, names::kGlazingSmall},
    {"Площадь остекления для котельных встроенных, пристроенных и крышных, м2", RowContent::NamedValue,
     names::kGlazingBuiltIn},
};

constexpr std::array<ResultTabText, 4> kTabTexts{{
    {"  Общие  ", kGeneralRows},
    {"Жалюз. решетка", kGrilleRows},
    {" Дефлектор ", kDeflectorRows},
    {" Остекление ", kGlazingRows},
}};

}  // namespace

const ResultTabText& ResultTabTexts(ResultTab tab)
{
    return kTabTexts[static_cast<std::size_t>(tab)];
}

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

}  // namespace zef
