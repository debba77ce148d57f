#include "calc/widgets/GrillePage.h"

#include <QLineEdit>

#include "calc/core/ResultTabs.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageControls.h"

namespace zef {

namespace {

enum Row { FreeSection, GrilleArea, Count, Size };

const ResultRow& RowOf(Row row)
{
    return ResultTabTexts(ResultTab::Grille).rows[row];
}

QString CaptionOf(Row row)
{
    return QString::fromUtf8(RowOf(row).caption);
}

}  // namespace

GrillePage::GrillePage(BoilerRoomCalculation& calculation, QWidget* parent)
    : ResultPage(parent), calculation_(calculation)
{
    AddLabel(CaptionOf(FreeSection), QRect(4, 20, 203, 17));
    freeSectionField_ = AddTextField(QStringLiteral("freeSectionField"), QRect(230, 20, 65, 20),
                                     QStringLiteral("Необходимая площадь решетки."));

    AddLabel(CaptionOf(GrilleArea), QRect(4, 45, 199, 17));
    grilleAreaField_ = AddTextField(QStringLiteral("grilleAreaField"), QRect(230, 45, 65, 20),
                                    QStringLiteral("Площадь решетки, м2."));

    AddLabel(CaptionOf(Count), QRect(4, 70, 171, 14));
    selector_ = new CountSelector(this);
    selector_->setGeometry(197, 70, 33, 20);
    AttachHint(selector_, QStringLiteral("Выберите необходимое количество решеток"), HintStyle::Plain);
    countField_ = AddNumberField(QStringLiteral("countField"), QRect(230, 70, 65, 20),
                                 QStringLiteral("Количество решеток."));
    MakeBold(*countField_);
    ShowFieldText(*countField_, ResultRowText(calculation_, RowOf(Count)));

    AddLabel(CaptionOf(Size), QRect(4, 95, 117, 20));
    sizeField_ = AddTextField(QStringLiteral("sizeField"), QRect(230, 95, 65, 20),
                              QStringLiteral("Размер одной решетки, мм"));

    connect(selector_, &CountSelector::ValueChanged, this, &GrillePage::OnCountChanged);
}

void GrillePage::Refresh()
{
    ShowFieldText(*freeSectionField_, ResultRowText(calculation_, RowOf(FreeSection)));
    ShowFieldText(*grilleAreaField_, ResultRowText(calculation_, RowOf(GrilleArea)));
    selector_->setEnabled(true);
    ShowChoice();
}

void GrillePage::OnCountChanged(int count)
{
    calculation_.Grilles().SetCount(count);
    ShowChoice();
}

void GrillePage::ShowChoice()
{
    ShowFieldText(*countField_, ResultRowText(calculation_, RowOf(Count)));
    ShowFieldText(*sizeField_, ResultRowText(calculation_, RowOf(Size)));
}

}  // namespace zef
