#pragma once

#include <cstddef>

#include "formula/FormulaProgram.h"
#include "formula/THIMathParse.h"

namespace zef {

// One evaluation of the element's formula: runs the steps of its parsed form in order on a stack
// of values, reading the arguments from the element's sources as the steps come to them, until
// the steps end or one of them fails. Nothing is kept but the element's last result.
class THIMathParse::Evaluation {
public:
    // `incoming` supplies the unconnected arguments one by one; it must outlive the evaluation.
    Evaluation(THIMathParse& element, const DataValue* incoming, std::size_t incomingCount)
        : element_(element), incoming_(incoming), incomingLeft_(incomingCount)
    {
    }

    // True with the formula's value, or false with the first fault and the bytes of the text
    // consumed where it was found.
    bool Run(const FormulaProgram& program, double& value, FormulaStop& fault);

private:
    bool FirstRead(std::uint32_t slot, double& value, FormulaErrorKind& kind);
    bool ParameterRead(std::uint32_t slot, double parameter, double& value);
    bool ListRead(std::uint32_t slot, double index, double& value);
    bool TableRead(std::uint32_t slot, double column, double row, double& value);
    const DataValue& NextIncoming();

    THIMathParse& element_;
    const DataValue* incoming_;
    std::size_t incomingLeft_;
};

}  // namespace zef
