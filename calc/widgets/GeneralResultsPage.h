#pragma once

#include <array>

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/widgets/ResultPage.h"

namespace zef {

// The first result page: gas consumption, combustion air, supply air and exhaust air, each shown
// as the text of its named value. It computes nothing.
class GeneralResultsPage : public ResultPage {
    Q_OBJECT

public:
    GeneralResultsPage(const BoilerRoomCalculation& calculation, QWidget* parent);

    void Refresh() override;

private:
    const BoilerRoomCalculation& calculation_;
    std::array<QLineEdit*, 4> fields_{};
};

}  // namespace zef
