#include "formula/THIMathParse.h"

#include <algorithm>
#include <utility>

#include "formula/FormulaEvaluation.h"
#include "formula/NumberText.h"
#include "texts/UserTexts.h"

namespace zef {

namespace {

constexpr double kDegree = 0.017453292519943295;  // pi/180
// Between the two lines of the error box: the error and its position.
constexpr std::string_view kErrorBoxLineBreak = "\r\n";

}  // namespace

THIMathParse::THIMathParse(MessageService* messages) : messages_(messages) {}

void THIMathParse::SetArgumentCount(int count)
{
    const auto slots = static_cast<std::size_t>(std::max(count, 0));
    sources_.resize(slots, nullptr);
    argumentCache_.resize(slots);
}

void THIMathParse::ConnectArgument(int slot, ArgumentSource* source)
{
    if (slot >= 1 && slot <= static_cast<int>(sources_.size()))
        sources_[slot - 1] = source;
}

void THIMathParse::SetFormula(const DataValue& formula)
{
    if (formula.ValueKind() == DataValue::Kind::Text)
        formula_ = formula.TextPart();
}

void THIMathParse::SetFormulaText(std::string_view formula) { formula_.assign(formula); }

void THIMathParse::SetResultKind(ResultKind kind) { resultKind_ = kind; }

void THIMathParse::SetDefaultValue(double value)
{
    defaultValue_ = value;
    lastResult_ = value;
    outcome_.reset();
    previousFailed_ = false;
}

void THIMathParse::SetAngleUnit(AngleUnit unit) { angleFactor_ = unit == AngleUnit::Degrees ? kDegree : 1.0; }

void THIMathParse::SetResultHandler(std::function<void(const DataValue&)> handler) { onResult_ = std::move(handler); }

void THIMathParse::SetErrorHandler(std::function<void(const DataValue&)> handler) { onError_ = std::move(handler); }

void THIMathParse::Evaluate(const DataValue& incoming) { Run(&incoming, 1); }

void THIMathParse::Evaluate(std::vector<DataValue> incoming) { Run(incoming.data(), incoming.size()); }

void THIMathParse::Run(const DataValue* incoming, std::size_t incomingCount)
{
    Evaluation evaluation(*this, incoming, incomingCount);
    double value = 0.0;
    try {
        value = evaluation.Run();
    } catch (const FormulaFault& fault) {
        Fail(Error{fault.kind, evaluation.ConsumedCharacters()});
        return;
    } catch (...) {
        // Whatever else goes wrong while the formula runs (a source that throws) is a fault of
        // the evaluation, and it does not leave the element.
        Fail(Error{ErrorKind::Evaluation, evaluation.ConsumedCharacters()});
        return;
    }
    Succeed(value);
}

void THIMathParse::Succeed(double value)
{
    lastResult_ = value;
    outcome_.reset();
    previousFailed_ = false;
    if (onResult_)
        onResult_(ResultValue());
}

void THIMathParse::Fail(Error error)
{
    outcome_ = error;
    previousFailed_ = true;
    if (onError_) {
        onError_(DataValue::Integer(static_cast<std::int32_t>(error.kind)));
        return;
    }
    if (messages_ == nullptr)
        return;
    std::string text(Text(error.kind == ErrorKind::Syntax ? UserText::FormulaSyntaxErrorLine
                                                          : UserText::FormulaEvaluationErrorLine));
    text += kErrorBoxLineBreak;
    text += Text(UserText::FormulaErrorPositionPrefix);
    text += IntegerToText(error.position);
    messages_->ShowMessage(Text(UserText::FormulaErrorCaption), text);
}

DataValue THIMathParse::ResultValue() const
{
    if (previousFailed_ && outcome_) {
        return DataValue::FailureMarker(static_cast<int>(outcome_->kind));
    }
    if (resultKind_ == ResultKind::Integer) {
        return DataValue::Integer(AsInteger(DataValue::Real(lastResult_)));
    }
    return DataValue::Real(lastResult_);
}

}  // namespace zef
