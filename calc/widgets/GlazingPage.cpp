#include "calc/widgets/GlazingPage.h"

namespace zef {
namespace {

// Top to bottom. The hints and captions differ from the names of the values shown. The first
// caption takes three lines: its box is 39 pixels high so that the third line's descenders are
// not cut off.
const FieldRow kRows[] = {
    {{4, 15, 217, 39}, {230, 20, 65, 20}, UserText::SmallRoomsGlazingHint, "smallRoomsField"},
    {{4, 67, 222, 27}, {230, 70, 65, 20}, UserText::BuiltInRoomsGlazingHint, "builtInRoomsField"},
};

}  // namespace

GlazingPage::GlazingPage(const BoilerRoomCalculation& calculation, QWidget* parent)
    : NamedValueRowsPage(calculation, ResultTab::Glazing, kRows, FieldTexts::Numbers, parent)
{
}

}  // namespace zef
