#pragma once

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/widgets/ResultPage.h"

namespace zef {

// The louver grille page: the required free section and gross area of the supply-air grille,
// the number of grilles that share the area (1 to 4), and the standard size proposed for one
// grille, and below it, across the page, the area each grille must have beside the proposed
// grille's own area. The count goes to the calculation's grille choice, whose proposal the page
// shows.
class GrillePage : public ResultPage {
    Q_OBJECT

public:
    GrillePage(BoilerRoomCalculation& calculation, QWidget* parent);

    void Refresh() override;

private:
    void OnCountChanged(int count);
    void ShowChoice();

    BoilerRoomCalculation& calculation_;
    QLineEdit* freeSectionField_;
    QLineEdit* grilleAreaField_;
    CountRow count_;
    QLineEdit* sizeField_;
    QLineEdit* checkField_;
};

}  // namespace zef
