/*
 * Provides the base of the result pages: a frame at a fixed rectangle whose subclasses build their
 * rows through the Add helpers, each row usually a caption label tied to a result field. ShowPage
 * and SetReachableByTab let the owner switch between pages that share one place, and both act on
 * the fields that findChildren finds.
 */
#include "calc/widgets/ResultPage.h"

#include <QLineEdit>

#include <utility>

#include "calc/widgets/CountSelector.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageControls.h"
#include "calc/widgets/UiText.h"

namespace zef {
namespace {

const QRect kPageGeometry(20, 327, 303, 150);
constexpr int kCountSelectorWidth = 33;  // its two arrows side by side

}  // namespace

ResultPage::ResultPage(QWidget* parent) : PageFrame(UiText(UserText::ResultPageCaption), parent)
{
    setGeometry(kPageGeometry);
}

void ResultPage::ShowPage()
{
    // The pages share one rectangle, so raising this one is what makes it the page seen.
    raise();
    show();
}

std::vector<QWidget*> ResultPage::FieldsInReadingOrder() const
{
    // Rows are built top to bottom, each with its caption before its field.
    const QList<QLineEdit*> fields = findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    return {fields.begin(), fields.end()};
}

void ResultPage::SetReachableByTab(bool reachable)
{
    // Only the page's line edits are switched; labels and count selectors keep their own focus
    // policy.
    for (QWidget* field : FieldsInReadingOrder())
        field->setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
}

QLabel* ResultPage::AddLabel(UserText caption, const QRect& geometry)
{
    return AddPageLabel(this, UiText(caption), geometry);
}

QLineEdit* ResultPage::AddField(const FieldRow& row, FieldTexts takes)
{
    // Numbers gives a NumberField, which keeps only number texts; Any gives a plain QLineEdit.
    QLineEdit* field = takes == FieldTexts::Numbers ? new NumberField(this) : new QLineEdit(this);
    field->setObjectName(QString::fromUtf8(row.objectName));
    MakeResultField(*field, row.fieldRect);
    AttachHint(field, UiText(row.hint), HintStyle::Plain);
    return field;
}

QLineEdit* ResultPage::AddRow(UserText caption, const FieldRow& row, FieldTexts takes)
{
    QLabel* label = AddLabel(caption, row.labelRect);
    QLineEdit* field = AddField(row, takes);
    TieLabel(*label, *field);
    return field;
}

QLineEdit* ResultPage::AddUnlabelledRow(UserText caption, const FieldRow& row)
{
    QLineEdit* field = AddField(row, FieldTexts::Any);
    field->setAccessibleName(UiText(caption));
    // MakeResultField starts the field at "0"; clearing it leaves the field blank until the page
    // writes its text.
    field->clear();
    return field;
}

ResultPage::CountRow ResultPage::AddCountRow(UserText caption, const FieldRow& row, UserText selectorHint,
                                             std::function<int()> count)
{
    QLabel* label = AddLabel(caption, row.labelRect);
    auto* selector = new CountSelector(std::move(count), UiText(caption), this);
    // The selector sits just left of the field, with the same top and height: a field at x 250
    // puts the selector from 217 to 249.
    selector->setGeometry(row.fieldRect.x() - kCountSelectorWidth, row.fieldRect.y(), kCountSelectorWidth,
                          row.fieldRect.height());
    AttachHint(selector, UiText(selectorHint), HintStyle::Plain);
    QLineEdit* field = AddField(row, FieldTexts::Numbers);
    MakeBold(*field);
    TieLabel(*label, *field);
    // This must come after AddField, which is where the field is created.
    selector->TakeArrowKeysOf(*field);
    return {selector, field};
}

}  // namespace zef
