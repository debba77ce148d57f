/*
 * Gives the general result page its four row places; NamedValueRowsPage pairs them in order with
 * the general tab's captions and shows each row's text, whatever it is.
 */
#include "calc/widgets/GeneralResultsPage.h"

namespace zef {
namespace {

// Top to bottom. The second label is two lines high.
const FieldRow kRows[] = {
    {{4, 19, 212, 17}, {230, 20, 65, 20}, UserText::GasConsumptionHint, "gasConsumptionField"},
    {{4, 42, 212, 27}, {230, 45, 65, 20}, UserText::CombustionAirHint, "combustionAirField"},
    {{3, 73, 222, 20}, {230, 70, 65, 20}, UserText::SupplyAirHint, "supplyAirField"},
    {{3, 95, 222, 20}, {230, 95, 65, 20}, UserText::ExhaustAirHint, "exhaustAirField"},
};

}  // namespace

GeneralResultsPage::GeneralResultsPage(const BoilerRoomCalculation& calculation, QWidget* parent)
    : NamedValueRowsPage(calculation, ResultTab::General, kRows, FieldTexts::Any, parent)
{
}

}  // namespace zef
