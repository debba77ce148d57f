#include "calc/widgets/DeflectorPage.h"

#include <QLabel>
#include <QLineEdit>

#include "calc/core/ResultTabs.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/PageControls.h"
#include "calc/widgets/UiText.h"

namespace zef {

namespace {

enum Row { Computed, Count, Required };

// In the order of Row.
const FieldRow kRows[] = {
    {{4, 21, 222, 17}, {230, 20, 65, 20}, UserText::ComputedDiameterHint, "computedDiameterField"},
    {{6, 48, 191, 21}, {230, 48, 65, 20}, UserText::DeflectorCountHint, "countField"},
    {{4, 79, 226, 17}, {230, 79, 65, 20}, UserText::RequiredDiameterHint, "requiredDiameterField"},
};

const ResultRow& RowOf(Row row) { return ResultTabTexts(ResultTab::Deflector).rows[row]; }

}  // namespace

DeflectorPage::DeflectorPage(BoilerRoomCalculation& calculation, QWidget* parent)
    : ResultPage(parent), calculation_(calculation)
{
    computedField_ = AddRow(RowOf(Computed).caption, kRows[Computed], FieldTexts::Numbers);

    count_ = AddCountRow(RowOf(Count).caption, kRows[Count], UserText::DeflectorCountSelectorHint,
                         [this] { return calculation_.Deflectors().Count(); });
    ShowFieldText(*count_.field, ResultRowText(calculation_, RowOf(Count)));

    // The required diameter's label carries the field's hint too.
    QLabel* requiredLabel = AddLabel(RowOf(Required).caption, kRows[Required].labelRect);
    AttachHint(requiredLabel, UiText(kRows[Required].hint), HintStyle::Plain);
    // A diameter, or the text that no standard diameter fits.
    requiredField_ = AddField(kRows[Required], FieldTexts::Any);
    TieLabel(*requiredLabel, *requiredField_);

    connect(count_.selector, &CountSelector::ValueChanged, this, &DeflectorPage::OnCountChanged);
}

void DeflectorPage::Refresh()
{
    ShowFieldText(*computedField_, ResultRowText(calculation_, RowOf(Computed)));
    ShowChoice();
    count_.selector->setEnabled(true);
}

void DeflectorPage::OnCountChanged(int count)
{
    calculation_.Deflectors().SetCount(count);
    ShowChoice();
}

void DeflectorPage::ShowChoice()
{
    ShowFieldText(*count_.field, ResultRowText(calculation_, RowOf(Count)));
    ShowFieldText(*requiredField_, ResultRowText(calculation_, RowOf(Required)));
    requiredField_->setToolTip(UiText(ResultRowHint(calculation_, RowOf(Required)).value_or(kRows[Required].hint)));
}

}  // namespace zef
