/*
 * Lays out the grille page from its row places and the grille tab's captions: four labelled rows
 * and one unlabelled check row across the page. Refresh shows the free section and the area and
 * enables the selector; a selector change sets the grille choice's count and redraws only the
 * count, size, size hint and check rows.
 */
#include "calc/widgets/GrillePage.h"

#include <QLineEdit>

#include "calc/core/ResultTabs.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/PageControls.h"
#include "calc/widgets/UiText.h"
#include "texts/EnumTable.h"

namespace zef {

namespace {

enum class Row { FreeSection, GrilleArea, GrilleCount, Size, Check, Count };

// Where each row stands.
struct RowPlace {
    Row row;
    FieldRow place;
};
constexpr EnumTable<&RowPlace::row> kRows{{
    {Row::FreeSection, {{4, 20, 203, 17}, {230, 20, 65, 20}, UserText::FreeSectionHint, "freeSectionField"}},
    {Row::GrilleArea, {{4, 45, 199, 17}, {230, 45, 65, 20}, UserText::GrilleAreaHint, "grilleAreaField"}},
    {Row::GrilleCount, {{4, 70, 171, 14}, {230, 70, 65, 20}, UserText::GrilleCountHint, "countField"}},
    {Row::Size, {{4, 95, 117, 20}, {230, 95, 65, 20}, UserText::GrilleSizeHint, "sizeField"}},
    // The whole width, without a label: the field's text names its two areas.
    {Row::Check, {{}, {4, 120, 291, 20}, UserText::GrilleCheckHint, "checkField"}},
}};

const FieldRow& PlaceOf(Row row) { return kRows[row].place; }
// The enumerators of Row must follow the grille tab's rows in order, since a row is found by its
// enumerator's index.
const ResultRow& RowOf(Row row) { return ResultTabTexts(ResultTab::Grille).rows[EnumeratorIndex(row)]; }

}  // namespace

GrillePage::GrillePage(BoilerRoomCalculation& calculation, QWidget* parent)
    : ResultPage(parent), calculation_(calculation)
{
    freeSectionField_ = AddRow(RowOf(Row::FreeSection).caption, PlaceOf(Row::FreeSection), FieldTexts::Any);
    grilleAreaField_ = AddRow(RowOf(Row::GrilleArea).caption, PlaceOf(Row::GrilleArea), FieldTexts::Any);
    count_ = AddCountRow(RowOf(Row::GrilleCount).caption, PlaceOf(Row::GrilleCount), UserText::GrilleCountSelectorHint,
                         [this] { return calculation_.Grilles().Count(); });
    // Shown at construction, so the count stands in its field before the first refresh.
    ShowFieldText(*count_.field, ResultRowText(calculation_, RowOf(Row::GrilleCount)));
    sizeField_ = AddRow(RowOf(Row::Size).caption, PlaceOf(Row::Size), FieldTexts::Any);
    checkField_ = AddUnlabelledRow(RowOf(Row::Check).caption, PlaceOf(Row::Check));

    connect(count_.selector, &CountSelector::ValueChanged, this, &GrillePage::OnCountChanged);
}

void GrillePage::Refresh()
{
    ShowFieldText(*freeSectionField_, ResultRowText(calculation_, RowOf(Row::FreeSection)));
    ShowFieldText(*grilleAreaField_, ResultRowText(calculation_, RowOf(Row::GrilleArea)));
    // From the first refresh on, clicks and arrow keys in the count field change the grille count.
    count_.selector->setEnabled(true);
    ShowChoice();
}

void GrillePage::OnCountChanged(int count)
{
    // The choice is changed before ShowChoice, so that the size and check rows read the new count.
    calculation_.Grilles().SetCount(count);
    ShowChoice();
}

void GrillePage::ShowChoice()
{
    ShowFieldText(*count_.field, ResultRowText(calculation_, RowOf(Row::GrilleCount)));
    ShowFieldText(*sizeField_, ResultRowText(calculation_, RowOf(Row::Size)));
    // A hint the calculation gives for the size row replaces the row's fixed hint; without one,
    // the fixed hint shows.
    sizeField_->setToolTip(UiText(ResultRowHint(calculation_, RowOf(Row::Size)).value_or(PlaceOf(Row::Size).hint)));
    ShowFieldText(*checkField_, ResultRowText(calculation_, RowOf(Row::Check)));
}

}  // namespace zef
