#pragma once

#include "calc/widgets/ResultPage.h"
#include "params/NamedValueStore.h"

namespace zef {

class CountSelector;

// The louver grille page: the required free section and gross area of the supply-air grille,
// the number of grilles that share the area (1 to 4), and the standard size proposed for one
// grille. The area per grille is read back from the grille-area field's text.
class GrillePage : public ResultPage {
    Q_OBJECT

public:
    GrillePage(NamedValueStore& store, QWidget* parent);

    void Refresh() override;

private:
    void OnCountChanged();
    void ShowCount();
    void ChooseSize();

    NamedValueStore::Binding freeSection_;
    NamedValueStore::Binding grilleArea_;
    QLineEdit* freeSectionField_;
    QLineEdit* grilleAreaField_;
    CountSelector* selector_;
    NumberField* countField_;
    QLineEdit* sizeField_;
};

}  // namespace zef
