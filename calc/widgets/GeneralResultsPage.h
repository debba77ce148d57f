#pragma once

#include "calc/widgets/NamedValueRowsPage.h"

namespace zef {

// The first result page: gas consumption, combustion air, supply air and exhaust air, each shown
// as the text of its named value, whatever that text is.
class GeneralResultsPage : public NamedValueRowsPage {
    Q_OBJECT

public:
    GeneralResultsPage(const BoilerRoomCalculation& calculation, QWidget* parent);
};

}  // namespace zef
