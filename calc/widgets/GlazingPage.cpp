#include "calc/widgets/GlazingPage.h"

#include "calc/core/ResultTabs.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageControls.h"

namespace zef {

GlazingPage::GlazingPage(const BoilerRoomCalculation& calculation, QWidget* parent)
    : ResultPage(parent), calculation_(calculation)
{
    // The hints and captions differ from the names of the values shown. The first caption takes
    // three lines: its box is 39 pixels high so that the third line's descenders are not cut off.
    const auto rows = ResultTabTexts(ResultTab::Glazing).rows;
    AddLabel(QString::fromUtf8(rows[0].caption), QRect(4, 15, 217, 39));
    fields_[0] = AddNumberField(
        QStringLiteral("smallRoomsField"), QRect(230, 20, 65, 20),
        QStringLiteral("площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных."));

    AddLabel(QString::fromUtf8(rows[1].caption), QRect(4, 67, 222, 27));
    fields_[1] = AddNumberField(
        QStringLiteral("builtInRoomsField"), QRect(230, 70, 65, 20),
        QStringLiteral("площадь остекления для для котельных-встороенных, пристроенных и крышных."));
}

void GlazingPage::Refresh()
{
    const auto rows = ResultTabTexts(ResultTab::Glazing).rows;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        ShowFieldText(*fields_[i], ResultRowText(calculation_, rows[i]));
}

}  // namespace zef
