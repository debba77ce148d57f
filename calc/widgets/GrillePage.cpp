#include "calc/widgets/GrillePage.h"

#include <QLineEdit>

#include "calc/core/ResultTabs.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/PageControls.h"
#include "calc/widgets/UiText.h"

namespace zef {

namespace {

enum Row { FreeSection, GrilleArea, Count, Size };

// In the order of Row.
const FieldRow kRows[] = {
    {{4, 20, 203, 17}, {230, 20, 65, 20}, UserText::FreeSectionHint, "freeSectionField"},
    {{4, 45, 199, 17}, {230, 45, 65, 20}, UserText::GrilleAreaHint, "grilleAreaField"},
    {{4, 70, 171, 14}, {230, 70, 65, 20}, UserText::GrilleCountHint, "countField"},
    {{4, 95, 117, 20}, {230, 95, 65, 20}, UserText::GrilleSizeHint, "sizeField"},
};

const ResultRow& RowOf(Row row) { return ResultTabTexts(ResultTab::Grille).rows[row]; }

}  // namespace

GrillePage::GrillePage(BoilerRoomCalculation& calculation, QWidget* parent)
    : ResultPage(parent), calculation_(calculation)
{
    freeSectionField_ = AddRow(RowOf(FreeSection).caption, kRows[FreeSection], FieldTexts::Any);
    grilleAreaField_ = AddRow(RowOf(GrilleArea).caption, kRows[GrilleArea], FieldTexts::Any);
    count_ = AddCountRow(RowOf(Count).caption, kRows[Count], UserText::GrilleCountSelectorHint,
                         [this] { return calculation_.Grilles().Count(); });
    ShowFieldText(*count_.field, ResultRowText(calculation_, RowOf(Count)));
    sizeField_ = AddRow(RowOf(Size).caption, kRows[Size], FieldTexts::Any);

    connect(count_.selector, &CountSelector::ValueChanged, this, &GrillePage::OnCountChanged);
}

void GrillePage::Refresh()
{
    ShowFieldText(*freeSectionField_, ResultRowText(calculation_, RowOf(FreeSection)));
    ShowFieldText(*grilleAreaField_, ResultRowText(calculation_, RowOf(GrilleArea)));
    count_.selector->setEnabled(true);
    ShowChoice();
}

void GrillePage::OnCountChanged(int count)
{
    calculation_.Grilles().SetCount(count);
    ShowChoice();
}

void GrillePage::ShowChoice()
{
    ShowFieldText(*count_.field, ResultRowText(calculation_, RowOf(Count)));
    ShowFieldText(*sizeField_, ResultRowText(calculation_, RowOf(Size)));
    sizeField_->setToolTip(UiText(ResultRowHint(calculation_, RowOf(Size)).value_or(kRows[Size].hint)));
}

}  // namespace zef
