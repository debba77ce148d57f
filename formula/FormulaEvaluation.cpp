#include "formula/FormulaEvaluation.h"

#include <cmath>
#include <optional>

#include "formula/FormulaArithmetic.h"
#include "numbers/NumberText.h"

namespace zef {

namespace {

// A value read through an argument as a number; false when it lies beyond the double range.
bool ReadAsNumber(const DataValue& value, double& number)
{
    number = AsReal(value);
    return std::isfinite(number);
}

}  // namespace

// Every step either goes on to the next or fails. Operands are always finite, so a result that
// is not tells of an arithmetic fault. Whatever else goes wrong while the steps run (a source
// that throws) is a fault of the evaluation too, found where the step stands in the text. One
// dispatch loop over the steps, kept whole: split up, it would cost a call for every step.
// NOLINTNEXTLINE(readability-function-size)
bool THIMathParse::Evaluation::Run(const FormulaProgram& program, double& value, FormulaStop& fault)
{
    // Slot 0 lies below every value, so that the empty stack's top is a place of the stack too.
    if (element_.stack_.size() < program.stackDepth + 1)
        element_.stack_.resize(program.stackDepth + 1);
    double* top = element_.stack_.data();  // the topmost value
    const FormulaInstruction* step = program.instructions.data();
    const FormulaInstruction* const end = step + program.instructions.size();
    FormulaErrorKind kind = FormulaErrorKind::Evaluation;
    const auto finite = [](double result) { return std::isfinite(result); };
    try {
        for (; step != end; ++step) {
            switch (step->operation) {
            case FormulaOperation::Number:
                *++top = step->number;
                continue;
            case FormulaOperation::LastResult:
                *++top = element_.lastResult_;
                if (finite(*top))
                    continue;
                break;
            case FormulaOperation::FirstRead: {
                // A real kept at the source's place, as the calculation's arguments are, is read
                // here; anything else in FirstRead.
                const DataValue* place = element_.valuePlaces_[step->slot];
                ++top;
                if (place != nullptr && place->ValueKind() == DataValue::Kind::Real) {
                    *top = place->RealPart();
                    if (!finite(*top))
                        break;
                } else if (!FirstRead(step->slot, *top, kind)) {
                    break;
                }
                element_.argumentValues_[step->slot] = *top;
                continue;
            }
            case FormulaOperation::KeptRead:
                *++top = element_.argumentValues_[step->slot];
                continue;
            case FormulaOperation::ParameterRead:
                if (ParameterRead(step->slot, *top, *top))
                    continue;
                break;
            case FormulaOperation::ListAccess:
            case FormulaOperation::TableAccess: {
                const ArgumentSource* source = element_.sources_[step->slot];
                const bool list = step->operation == FormulaOperation::ListAccess;
                if (source != nullptr && (list ? source->OffersList() : source->OffersTable()))
                    continue;
                break;
            }
            case FormulaOperation::ListRead:
                if (ListRead(step->slot, *top, *top))
                    continue;
                break;
            case FormulaOperation::TableRead:
                --top;
                if (TableRead(step->slot, top[0], top[1], *top))
                    continue;
                break;
            case FormulaOperation::Add:
                --top;
                if (finite(*top = top[0] + top[1]))
                    continue;
                break;
            case FormulaOperation::Subtract:
                --top;
                if (finite(*top = top[0] - top[1]))
                    continue;
                break;
            case FormulaOperation::Multiply:
                --top;
                if (finite(*top = top[0] * top[1]))
                    continue;
                break;
            case FormulaOperation::Divide:
                --top;
                if (finite(*top = top[0] / top[1]))
                    continue;
                break;
            case FormulaOperation::IntegerDivide:
                --top;
                if (finite(*top = zef::IntegerDivide(top[0], top[1])))
                    continue;
                break;
            case FormulaOperation::Remainder:
                --top;
                if (finite(*top = IntegerRemainder(top[0], top[1])))
                    continue;
                break;
            case FormulaOperation::Raise:
                --top;
                if (finite(*top = RaisePower(top[0], top[1])))
                    continue;
                break;
            case FormulaOperation::AddNumber:
                if (finite(*top += step->number))
                    continue;
                break;
            case FormulaOperation::SubtractNumber:
                if (finite(*top -= step->number))
                    continue;
                break;
            case FormulaOperation::MultiplyNumber:
                if (finite(*top *= step->number))
                    continue;
                break;
            case FormulaOperation::DivideNumber:
                if (finite(*top /= step->number))
                    continue;
                break;
            case FormulaOperation::RaiseNumber:
                if (finite(*top = RaisePower(*top, step->number)))
                    continue;
                break;
            case FormulaOperation::Negate:
                *top = -*top;
                continue;
            case FormulaOperation::Apply: {
                FormulaArguments arguments(step->function);
                top -= step->count;
                for (int i = 1; i <= step->count; ++i)
                    arguments.Add(top[i]);
                if (finite(*++top = ApplyFormulaFunction(step->function, arguments, element_.angleFactor_)))
                    continue;
                break;
            }
            case FormulaOperation::FoldMinimum:
                --top;
                if (top[1] < top[0])
                    top[0] = top[1];  // on equal values the earlier stays
                continue;
            case FormulaOperation::FoldMaximum:
                --top;
                if (top[1] > top[0])
                    top[0] = top[1];
                continue;
            }
            fault = FormulaStop{kind, step->position};
            return false;
        }
    } catch (...) {
        fault = FormulaStop{FormulaErrorKind::Evaluation, step->position};
        return false;
    }
    if (program.stop) {
        fault = *program.stop;
        return false;
    }
    value = *top;
    return true;
}

// A plain reference read for the first time: at the source's value place, from the source if it
// gives an answer, otherwise from the next incoming value. A failure marker of another formula
// element fails this one.
bool THIMathParse::Evaluation::FirstRead(std::uint32_t slot, double& value, FormulaErrorKind& kind)
{
    const DataValue* read = element_.valuePlaces_[slot];
    std::optional<DataValue> answer;
    if (read == nullptr) {
        if (ArgumentSource* source = element_.sources_[slot])
            answer = source->Value();
        read = answer ? &*answer : &NextIncoming();
    }
    if (read->IsFailureMarker()) {
        kind = read->IntegerPart() > 0 ? FormulaErrorKind::Evaluation : FormulaErrorKind::Syntax;
        return false;
    }
    return ReadAsNumber(*read, value);
}

// The source's value for a parameter; an unconnected slot gives 0.
bool THIMathParse::Evaluation::ParameterRead(std::uint32_t slot, double parameter, double& value)
{
    ArgumentSource* source = element_.sources_[slot];
    if (source == nullptr) {
        value = 0.0;
        return true;
    }
    const auto answer = source->ValueWithParameter(DataValue::Real(parameter));
    return answer && !answer->IsEmpty() && ReadAsNumber(*answer, value);
}

// A list element; the access has been found offered.
bool THIMathParse::Evaluation::ListRead(std::uint32_t slot, double index, double& value)
{
    const auto answer = element_.sources_[slot]->ListElement(DataValue::Real(index));
    return answer && ReadAsNumber(*answer, value);  // nullopt: the read was refused
}

// A table cell at column and row, both rounded to even; the access has been found offered.
bool THIMathParse::Evaluation::TableRead(std::uint32_t slot, double column, double row, double& value)
{
    const auto wholeColumn = RoundToInt64(column);
    const auto wholeRow = RoundToInt64(row);
    if (!wholeColumn || !wholeRow)
        return false;
    const auto answer = element_.sources_[slot]->TableCell(*wholeColumn, *wholeRow);
    return answer && !answer->IsEmpty() && ReadAsNumber(*answer, value);  // an empty cell fails
}

const DataValue& THIMathParse::Evaluation::NextIncoming()
{
    static const DataValue kExhausted;
    if (incomingLeft_ == 0)
        return kExhausted;
    --incomingLeft_;
    return *incoming_++;
}

}  // namespace zef
