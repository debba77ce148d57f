#pragma once

#include "calc/core/DeflectorSelection.h"
#include "calc/widgets/ResultPage.h"
#include "formula/MessageService.h"
#include "params/NamedValueStore.h"

namespace zef {

class CountSelector;

// The deflector page: the diameter required for the whole exhaust, the number of deflectors that
// share it (1 to 4), and the standard diameter proposed for one deflector. The diameter of one
// deflector is worked out by the page's formula from the named value, not from the field.
class DeflectorPage : public ResultPage {
    Q_OBJECT

public:
    DeflectorPage(NamedValueStore& store, MessageService& messages, QWidget* parent);

    void Refresh() override;

private:
    void OnCountChanged();
    void ShowCount();
    void ChooseDiameter();

    NamedValueStore::Binding diameter_;
    DeflectorSelection selection_;
    NumberField* computedField_;
    CountSelector* selector_;
    NumberField* countField_;
    NumberField* requiredField_;
};

}  // namespace zef
