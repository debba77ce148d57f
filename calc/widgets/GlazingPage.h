#pragma once

#include "calc/widgets/NamedValueRowsPage.h"

namespace zef {

// The glazing page: the required glazing areas for the two categories of boiler room, each shown
// as the text of its named value in a field that takes number texts only.
class GlazingPage : public NamedValueRowsPage {
    Q_OBJECT

public:
    GlazingPage(const BoilerRoomCalculation& calculation, QWidget* parent);
};

}  // namespace zef
