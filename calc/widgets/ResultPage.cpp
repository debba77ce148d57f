#include "calc/widgets/ResultPage.h"

#include <QLineEdit>

#include "calc/widgets/Hint.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageControls.h"

namespace zef {
namespace {

const QRect kPageGeometry(20, 327, 303, 150);

}  // namespace

ResultPage::ResultPage(QWidget* parent) : PageFrame(QStringLiteral("Результат расчета"), parent)
{
    setGeometry(kPageGeometry);
}

void ResultPage::ShowPage()
{
    raise();
    show();
}

QLabel* ResultPage::AddLabel(const QString& text, const QRect& geometry)
{
    return AddPageLabel(this, text, geometry);
}

QLineEdit* ResultPage::AddTextField(const QString& name, const QRect& geometry, const QString& hint)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    MakeResultField(*field, geometry);
    AttachHint(field, hint, HintStyle::Plain);
    return field;
}

NumberField* ResultPage::AddNumberField(const QString& name, const QRect& geometry, const QString& hint)
{
    auto* field = new NumberField(this);
    field->setObjectName(name);
    MakeResultField(*field, geometry);
    AttachHint(field, hint, HintStyle::Plain);
    return field;
}

}  // namespace zef
