#include "calc/widgets/GeneralResultsPage.h"

#include <QLineEdit>

#include "calc/widgets/PageControls.h"
#include "params/ParameterNames.h"

namespace zef {
namespace {

struct RowLayout {
    const char* label;
    QRect labelGeometry;
    int fieldTop;
    const char* fieldName;
    const char* hint;
    const char* valueName;
};

// Top to bottom. The first label ends with a blank; the second is two lines high.
const std::array<RowLayout, 4> kRows{{
    {"Расход газа котельной, В(нм3/час) ", {4, 19, 212, 17}, 20, "gasConsumptionField",
     "Расчетный расход газа", names::kGasConsumption},
    {"Расход воздуха на технологические нужды, Lтехн(м3/ч)", {4, 42, 212, 27}, 45,
     "combustionAirField", "Потребность в воздухе для горения", names::kCombustionAir},
    {"Расход приточного воздуха, Lприт(м3/ч)", {3, 73, 222, 20}, 70, "supplyAirField",
     "Объем воздуха проходящий через решетку", names::kSupplyAir},
    {"Расход вытяжного воздуха, Lвыт(м3/час)", {3, 95, 222, 20}, 95, "exhaustAirField",
     "Объем воздуха проходящий через дефлектор", names::kExhaustAir},
}};

}  // namespace

GeneralResultsPage::GeneralResultsPage(NamedValueStore& store, QWidget* parent) : ResultPage(parent)
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const RowLayout& layout = kRows[i];
        AddLabel(QString::fromUtf8(layout.label), layout.labelGeometry);
        rows_[i].field = AddTextField(QString::fromUtf8(layout.fieldName), QRect(230, layout.fieldTop, 65, 20),
                                      QString::fromUtf8(layout.hint));
        rows_[i].value = store.Bind(layout.valueName);
    }
}

void GeneralResultsPage::Refresh()
{
    for (const Row& row : rows_)
        ShowFieldText(*row.field, AsText(row.value.Read()));
}

}  // namespace zef
