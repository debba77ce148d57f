#pragma once

#include <span>
#include <vector>

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/core/ResultTabs.h"
#include "calc/widgets/ResultPage.h"

namespace zef {

// A result page whose rows each show the text of a named value, with its tab's captions: it
// computes nothing.
class NamedValueRowsPage : public ResultPage {
    Q_OBJECT

public:
    void Refresh() override;

protected:
    // `layout` holds one row for each of `tab`'s rows, in their order.
    NamedValueRowsPage(const BoilerRoomCalculation& calculation, ResultTab tab, std::span<const FieldRow> layout,
                       FieldTexts takes, QWidget* parent);

private:
    const BoilerRoomCalculation& calculation_;
    ResultTab tab_;
    std::vector<QLineEdit*> fields_;
};

}  // namespace zef
