#include "calc/widgets/DeflectorPage.h"

#include <QLabel>

#include "calc/widgets/CountSelector.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageControls.h"
#include "formula/NumberText.h"
#include "params/ParameterNames.h"

namespace zef {

DeflectorPage::DeflectorPage(NamedValueStore& store, MessageService& messages, QWidget* parent)
    : ResultPage(parent), diameter_(store.Bind(names::kDeflectorDiameter)), selection_(store, messages)
{
    AddLabel(QStringLiteral("Расчетный диаметр дефлектора, мм"), QRect(4, 21, 222, 17));
    computedField_ = AddNumberField(QStringLiteral("computedDiameterField"), QRect(230, 20, 65, 20),
                                    QStringLiteral("Расчетный диаметр дефлектора, мм."));

    AddLabel(QStringLiteral("Выбор количества дефлекторов, шт"), QRect(6, 48, 191, 21));
    selector_ = new CountSelector(this);
    selector_->setGeometry(197, 48, 33, 20);
    AttachHint(selector_, QStringLiteral("Выберите необходимое количество дефлекторов"), HintStyle::Plain);
    countField_ = AddNumberField(QStringLiteral("countField"), QRect(230, 48, 65, 20),
                                 QStringLiteral("Количество дефлекторов."));
    MakeBold(*countField_);
    ShowCount();

    const QString oneDeflector = QStringLiteral("диаметр одного дефлектора.");
    QLabel* requiredLabel = AddLabel(QStringLiteral("Необходимый диаметр дефлектора, мм"), QRect(4, 79, 226, 17));
    AttachHint(requiredLabel, oneDeflector, HintStyle::Plain);
    requiredField_ = AddNumberField(QStringLiteral("requiredDiameterField"), QRect(230, 79, 65, 20), oneDeflector);

    connect(selector_, &CountSelector::ValueChanged, this, &DeflectorPage::OnCountChanged);
}

void DeflectorPage::Refresh()
{
    ShowFieldText(*computedField_, AsText(diameter_.Read()));
    ShowCount();
    ChooseDiameter();
    selector_->setEnabled(true);
}

void DeflectorPage::OnCountChanged()
{
    ShowCount();
    ChooseDiameter();
}

void DeflectorPage::ShowCount()
{
    ShowFieldText(*countField_, IntegerToText(selector_->Value()));
}

void DeflectorPage::ChooseDiameter()
{
    if (const auto diameter = selection_.Propose(selector_->Value()))
        ShowFieldText(*requiredField_, *diameter);
}

}  // namespace zef
