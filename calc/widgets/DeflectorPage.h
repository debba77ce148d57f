#pragma once

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/widgets/ResultPage.h"

namespace zef {

// The deflector page: the diameter required for the whole exhaust, the number of deflectors that
// share it (1 to 4), and the standard diameter proposed for one deflector. The count goes to the
// calculation's deflector choice, whose proposal the page shows.
class DeflectorPage : public ResultPage {
    Q_OBJECT

public:
    DeflectorPage(BoilerRoomCalculation& calculation, QWidget* parent);

    void Refresh() override;

private:
    void OnCountChanged(int count);
    void ShowChoice();

    BoilerRoomCalculation& calculation_;
    QLineEdit* computedField_;
    CountRow count_;
    QLineEdit* requiredField_;
};

}  // namespace zef
