#include "calc/widgets/GeneralResultsPage.h"

#include <QLineEdit>

#include "calc/core/ResultTabs.h"
#include "calc/widgets/PageControls.h"

namespace zef {
namespace {

struct RowLayout {
    QRect labelGeometry;
    int fieldTop;
    const char* fieldName;
    const char* hint;
};

// Top to bottom. The second label is two lines high.
const std::array<RowLayout, 4> kRows{{
    {{4, 19, 212, 17}, 20, "gasConsumptionField", "Расчетный расход газа"},
    {{4, 42, 212, 27}, 45, "combustionAirField", "Потребность в воздухе для горения"},
    {{3, 73, 222, 20}, 70, "supplyAirField", "Объем воздуха проходящий через решетку"},
    {{3, 95, 222, 20}, 95, "exhaustAirField", "Объем воздуха проходящий через дефлектор"},
}};

}  // namespace

GeneralResultsPage::GeneralResultsPage(const BoilerRoomCalculation& calculation, QWidget* parent)
    : ResultPage(parent), calculation_(calculation)
{
    const auto rows = ResultTabTexts(ResultTab::General).rows;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const RowLayout& layout = kRows[i];
        AddLabel(QString::fromUtf8(rows[i].caption), layout.labelGeometry);
        fields_[i] = AddTextField(QString::fromUtf8(layout.fieldName), QRect(230, layout.fieldTop, 65, 20),
                                  QString::fromUtf8(layout.hint));
    }
}

void GeneralResultsPage::Refresh()
{
    const auto rows = ResultTabTexts(ResultTab::General).rows;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        ShowFieldText(*fields_[i], ResultRowText(calculation_, rows[i]));
}

}  // namespace zef
