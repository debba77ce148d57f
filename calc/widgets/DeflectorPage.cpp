#include "calc/widgets/DeflectorPage.h"

#include <QLabel>

#include "calc/core/ResultTabs.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageControls.h"

namespace zef {

namespace {

enum Row { Computed, Count, Required };

const ResultRow& RowOf(Row row)
{
    return ResultTabTexts(ResultTab::Deflector).rows[row];
}

QString CaptionOf(Row row)
{
    return QString::fromUtf8(RowOf(row).caption);
}

}  // namespace

DeflectorPage::DeflectorPage(BoilerRoomCalculation& calculation, QWidget* parent)
    : ResultPage(parent), calculation_(calculation)
{
    AddLabel(CaptionOf(Computed), QRect(4, 21, 222, 17));
    computedField_ = AddNumberField(QStringLiteral("computedDiameterField"), QRect(230, 20, 65, 20),
                                    QStringLiteral("Расчетный диаметр дефлектора, мм."));

    AddLabel(CaptionOf(Count), QRect(6, 48, 191, 21));
    selector_ = new CountSelector(this);
    selector_->setGeometry(197, 48, 33, 20);
    AttachHint(selector_, QStringLiteral("Выберите необходимое количество дефлекторов"), HintStyle::Plain);
    countField_ = AddNumberField(QStringLiteral("countField"), QRect(230, 48, 65, 20),
                                 QStringLiteral("Количество дефлекторов."));
    MakeBold(*countField_);
    ShowFieldText(*countField_, ResultRowText(calculation_, RowOf(Count)));

    const QString oneDeflector = QStringLiteral("диаметр одного дефлектора.");
    QLabel* requiredLabel = AddLabel(CaptionOf(Required), QRect(4, 79, 226, 17));
    AttachHint(requiredLabel, oneDeflector, HintStyle::Plain);
    requiredField_ = AddNumberField(QStringLiteral("requiredDiameterField"), QRect(230, 79, 65, 20), oneDeflector);

    connect(selector_, &CountSelector::ValueChanged, this, &DeflectorPage::OnCountChanged);
}

void DeflectorPage::Refresh()
{
    ShowFieldText(*computedField_, ResultRowText(calculation_, RowOf(Computed)));
    ShowChoice();
    selector_->setEnabled(true);
}

void DeflectorPage::OnCountChanged(int count)
{
    calculation_.Deflectors().SetCount(count);
    ShowChoice();
}

void DeflectorPage::ShowChoice()
{
    ShowFieldText(*countField_, ResultRowText(calculation_, RowOf(Count)));
    ShowFieldText(*requiredField_, ResultRowText(calculation_, RowOf(Required)));
}

}  // namespace zef
