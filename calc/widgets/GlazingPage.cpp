#include "calc/widgets/GlazingPage.h"

#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageControls.h"
#include "params/ParameterNames.h"

namespace zef {

GlazingPage::GlazingPage(NamedValueStore& store, QWidget* parent)
    : ResultPage(parent),
      smallRooms_(store.Bind(names::kGlazingSmall)),
      builtInRooms_(store.Bind(names::kGlazingBuiltIn))
{
    // The hints and captions differ from the names of the values shown. The first caption takes
    // three lines: its box is 39 pixels high so that the third line's descenders are not cut off.
    AddLabel(QStringLiteral("Площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных, м2"),
             QRect(4, 15, 217, 39));
    smallRoomsField_ = AddNumberField(
        QStringLiteral("smallRoomsField"), QRect(230, 20, 65, 20),
        QStringLiteral("площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных."));

    AddLabel(QStringLiteral("Площадь остекления для котельных встроенных, пристроенных и крышных, м2"),
             QRect(4, 67, 222, 27));
    builtInRoomsField_ = AddNumberField(
        QStringLiteral("builtInRoomsField"), QRect(230, 70, 65, 20),
        QStringLiteral("площадь остекления для для котельных-встороенных, пристроенных и крышных."));
}

void GlazingPage::Refresh()
{
    ShowFieldText(*smallRoomsField_, AsText(smallRooms_.Read()));
    ShowFieldText(*builtInRoomsField_, AsText(builtInRooms_.Read()));
}

}  // namespace zef
