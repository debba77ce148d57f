/*
 * Builds one field per tab row from the layout, and on Refresh shows each row's text from the
 * calculation.
 */
#include "calc/widgets/NamedValueRowsPage.h"

#include <QLineEdit>

#include "calc/widgets/PageControls.h"

namespace zef {

NamedValueRowsPage::NamedValueRowsPage(const BoilerRoomCalculation& calculation, ResultTab tab,
                                       std::span<const FieldRow> layout, FieldTexts takes, QWidget* parent)
    : ResultPage(parent), calculation_(calculation), tab_(tab)
{
    const auto rows = ResultTabTexts(tab).rows;
    // Places and captions are paired by index, so the layout needs one place per tab row in order;
    // Q_ASSERT checks only the count, and only in debug builds.
    Q_ASSERT(layout.size() == rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        fields_.push_back(AddRow(rows[i].caption, layout[i], takes));
}

void NamedValueRowsPage::Refresh()
{
    const auto rows = ResultTabTexts(tab_).rows;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        ShowFieldText(*fields_[i], ResultRowText(calculation_, rows[i]));
}

}  // namespace zef
