#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "formula/FormulaFunctions.h"

namespace zef {

// What one step of a parsed formula does to the stack of values. The steps stand in the order in
// which the evaluation performs them; a formula has no branches, so every evaluation runs them
// from the first until one fails.
enum class FormulaOperation : std::uint8_t {
    Number,         // pushes `number`
    LastResult,     // %0: pushes the element's last result
    FirstRead,      // the first plain reference to `slot` in the formula: reads and keeps it
    KeptRead,       // a later plain reference to `slot`: pushes the value kept by FirstRead
    ParameterRead,  // %n(x): pops x, pushes the source's value for it
    ListAccess,     // %n[i: the source must offer list access
    ListRead,       // %n[i]: pops i, pushes the element
    TableAccess,    // %n[x,: the source must offer table access
    TableRead,      // %n[x, y]: pops y and x, pushes the cell
    Add,            // the binary operations pop the right and the left operand, push the result
    Subtract,
    Multiply,
    Divide,
    IntegerDivide,
    Remainder,
    Raise,
    AddNumber,       // the four operations and "^" with a number as their right operand: pop the
    SubtractNumber,  // left operand, push the result with `number`
    MultiplyNumber,
    DivideNumber,
    RaiseNumber,
    Negate,       // replaces the top value by its negation
    Apply,        // pops `count` arguments of `function`, pushes its value
    FoldMinimum,  // a further argument of "min": pops it into the smaller of it and the top
    FoldMaximum,  // the same for "max"
};

struct FormulaInstruction {
    FormulaOperation operation;
    FormulaFunction function = FormulaFunction::Pi;  // Apply
    std::uint16_t count = 0;                         // Apply: the number of arguments
    std::uint32_t slot = 0;                          // the reads: the 0-based argument slot
    // The bytes of the text the scanner had consumed when the evaluation performs this step: a
    // fault of the step is reported there.
    std::uint32_t position = 0;
    double number = 0.0;  // Number
};

// The error kinds as the element reports them (0 syntax, 1 evaluation).
enum class FormulaErrorKind : std::uint8_t { Syntax = 0, Evaluation = 1 };

// Where parsing stopped on a text that is no complete formula (or one nested too deeply, or with
// a number beyond the range of a double): every evaluation fails there once the steps before it
// have run without a fault.
struct FormulaStop {
    FormulaErrorKind kind;
    std::uint32_t position;  // bytes consumed, as for an instruction
};

// The parsed form of one formula text for a given argument count.
struct FormulaProgram {
    std::vector<FormulaInstruction> instructions;
    std::optional<FormulaStop> stop;
    std::size_t stackDepth = 0;  // the most values the steps hold at once
};

}  // namespace zef
