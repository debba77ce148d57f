#include "calc/widgets/GrillePage.h"

#include <QLineEdit>

#include "calc/core/GrilleSizeTable.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageControls.h"
#include "formula/NumberText.h"
#include "params/ParameterNames.h"

namespace zef {

GrillePage::GrillePage(NamedValueStore& store, QWidget* parent)
    : ResultPage(parent),
      freeSection_(store.Bind(names::kGrilleFreeSection)),
      grilleArea_(store.Bind(names::kGrilleArea))
{
    AddLabel(QStringLiteral("Живое сечение решетки, м2"), QRect(4, 20, 203, 17));
    freeSectionField_ = AddTextField(QStringLiteral("freeSectionField"), QRect(230, 20, 65, 20),
                                     QStringLiteral("Необходимая площадь решетки."));

    AddLabel(QStringLiteral("Площадь решетки, м2"), QRect(4, 45, 199, 17));
    grilleAreaField_ = AddTextField(QStringLiteral("grilleAreaField"), QRect(230, 45, 65, 20),
                                    QStringLiteral("Площадь решетки, м2."));

    AddLabel(QStringLiteral("Выбор количества решеток, шт"), QRect(4, 70, 171, 14));
    selector_ = new CountSelector(this);
    selector_->setGeometry(197, 70, 33, 20);
    AttachHint(selector_, QStringLiteral("Выберите необходимое количество решеток"), HintStyle::Plain);
    countField_ = AddNumberField(QStringLiteral("countField"), QRect(230, 70, 65, 20),
                                 QStringLiteral("Количество решеток."));
    MakeBold(*countField_);
    ShowCount();

    AddLabel(QStringLiteral("Размер решетки, мм"), QRect(4, 95, 117, 20));
    sizeField_ = AddTextField(QStringLiteral("sizeField"), QRect(230, 95, 65, 20),
                              QStringLiteral("Размер одной решетки, мм"));

    connect(selector_, &CountSelector::ValueChanged, this, &GrillePage::OnCountChanged);
}

void GrillePage::Refresh()
{
    ShowFieldText(*freeSectionField_, AsText(freeSection_.Read()));
    ShowFieldText(*grilleAreaField_, AsText(grilleArea_.Read()));
    ChooseSize();
    selector_->setEnabled(true);
    ShowCount();
}

void GrillePage::OnCountChanged()
{
    ShowCount();
    ChooseSize();
}

void GrillePage::ShowCount()
{
    ShowFieldText(*countField_, IntegerToText(selector_->Value()));
}

void GrillePage::ChooseSize()
{
    const double area = AreaPerGrille(grilleAreaField_->text().toStdString(), selector_->Value());
    if (const auto size = ChooseGrilleSize(area))
        ShowFieldText(*sizeField_, *size);
}

}  // namespace zef
