/*
 * Lays out the deflector page from its row places and the deflector tab's captions, and keeps the
 * count, the proposed diameter and its hint in step with the calculation's deflector choice; a
 * selector change sets the choice's count and redraws only those rows.
 */
#include "calc/widgets/DeflectorPage.h"

#include <QLabel>
#include <QLineEdit>

#include "calc/core/ResultTabs.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/PageControls.h"
#include "calc/widgets/UiText.h"
#include "texts/EnumTable.h"

namespace zef {

namespace {

enum class Row { Computed, DeflectorCount, Required, Count };

// Where each row stands.
struct RowPlace {
    Row row;
    FieldRow place;
};
constexpr EnumTable<&RowPlace::row> kRows{{
    {Row::Computed, {{4, 21, 222, 17}, {230, 20, 65, 20}, UserText::ComputedDiameterHint, "computedDiameterField"}},
    {Row::DeflectorCount, {{6, 48, 191, 21}, {230, 48, 65, 20}, UserText::DeflectorCountHint, "countField"}},
    {Row::Required, {{4, 79, 226, 17}, {230, 79, 65, 20}, UserText::RequiredDiameterHint, "requiredDiameterField"}},
}};

const FieldRow& PlaceOf(Row row) { return kRows[row].place; }
// The enumerators of Row must follow the deflector tab's rows in order, since a row is found by
// its enumerator's index.
const ResultRow& RowOf(Row row) { return ResultTabTexts(ResultTab::Deflector).rows[EnumeratorIndex(row)]; }

}  // namespace

DeflectorPage::DeflectorPage(BoilerRoomCalculation& calculation, QWidget* parent)
    : ResultPage(parent), calculation_(calculation)
{
    computedField_ = AddRow(RowOf(Row::Computed).caption, PlaceOf(Row::Computed), FieldTexts::Numbers);

    count_ = AddCountRow(RowOf(Row::DeflectorCount).caption, PlaceOf(Row::DeflectorCount),
                         UserText::DeflectorCountSelectorHint, [this] { return calculation_.Deflectors().Count(); });
    // Shown at construction, not only in Refresh, so the count stands in its field before the
    // first refresh.
    ShowFieldText(*count_.field, ResultRowText(calculation_, RowOf(Row::DeflectorCount)));

    // The required diameter's label carries the field's hint too.
    QLabel* requiredLabel = AddLabel(RowOf(Row::Required).caption, PlaceOf(Row::Required).labelRect);
    AttachHint(requiredLabel, UiText(PlaceOf(Row::Required).hint), HintStyle::Plain);
    // A diameter, or the text that no standard diameter fits.
    requiredField_ = AddField(PlaceOf(Row::Required), FieldTexts::Any);
    TieLabel(*requiredLabel, *requiredField_);

    connect(count_.selector, &CountSelector::ValueChanged, this, &DeflectorPage::OnCountChanged);
}

void DeflectorPage::Refresh()
{
    ShowFieldText(*computedField_, ResultRowText(calculation_, RowOf(Row::Computed)));
    ShowChoice();
    // Enabled only from the first refresh on; after that, clicks and arrow keys change the count.
    count_.selector->setEnabled(true);
}

void DeflectorPage::OnCountChanged(int count)
{
    // The choice is changed first, so that ShowChoice and the selector's next Step read the new
    // count.
    calculation_.Deflectors().SetCount(count);
    ShowChoice();
}

void DeflectorPage::ShowChoice()
{
    ShowFieldText(*count_.field, ResultRowText(calculation_, RowOf(Row::DeflectorCount)));
    ShowFieldText(*requiredField_, ResultRowText(calculation_, RowOf(Row::Required)));
    requiredField_->setToolTip(
        UiText(ResultRowHint(calculation_, RowOf(Row::Required)).value_or(PlaceOf(Row::Required).hint)));
}

}  // namespace zef
