#pragma once

#include <array>

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/widgets/ResultPage.h"

namespace zef {

// The glazing page: the required glazing areas for the two categories of boiler room, each shown
// as the text of its named value. It computes nothing.
class GlazingPage : public ResultPage {
    Q_OBJECT

public:
    GlazingPage(const BoilerRoomCalculation& calculation, QWidget* parent);

    void Refresh() override;

private:
    const BoilerRoomCalculation& calculation_;
    std::array<NumberField*, 2> fields_{};
};

}  // namespace zef
