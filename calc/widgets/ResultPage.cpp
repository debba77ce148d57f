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
    raise();
    show();
}

QLabel* ResultPage::AddLabel(UserText caption, const QRect& geometry)
{
    return AddPageLabel(this, UiText(caption), geometry);
}

QLineEdit* ResultPage::AddField(const FieldRow& row, FieldTexts takes)
{
    QLineEdit* field = takes == FieldTexts::Numbers ? new NumberField(this) : new QLineEdit(this);
    field->setObjectName(QString::fromUtf8(row.objectName));
    MakeResultField(*field, row.fieldRect);
    AttachHint(field, UiText(row.hint), HintStyle::Plain);
    return field;
}

QLineEdit* ResultPage::AddRow(UserText caption, const FieldRow& row, FieldTexts takes)
{
    AddLabel(caption, row.labelRect);
    return AddField(row, takes);
}

ResultPage::CountRow ResultPage::AddCountRow(UserText caption, const FieldRow& row, UserText selectorHint,
                                             std::function<int()> count)
{
    AddLabel(caption, row.labelRect);
    auto* selector = new CountSelector(std::move(count), this);
    selector->setGeometry(row.fieldRect.x() - kCountSelectorWidth, row.fieldRect.y(), kCountSelectorWidth,
                          row.fieldRect.height());
    AttachHint(selector, UiText(selectorHint), HintStyle::Plain);
    QLineEdit* field = AddField(row, FieldTexts::Numbers);
    MakeBold(*field);
    return {selector, field};
}

}  // namespace zef
