#pragma once

#include <array>

#include "calc/widgets/ResultPage.h"
#include "params/NamedValueStore.h"

namespace zef {

// The first result page: gas consumption, combustion air, supply air and exhaust air, each shown
// as the text of its named value. It computes nothing.
class GeneralResultsPage : public ResultPage {
    Q_OBJECT

public:
    GeneralResultsPage(NamedValueStore& store, QWidget* parent);

    void Refresh() override;

private:
    struct Row {
        NamedValueStore::Binding value;
        QLineEdit* field = nullptr;
    };
    std::array<Row, 4> rows_;
};

}  // namespace zef
