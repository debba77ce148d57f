#include "formula/THIMathParse.h"

#include <algorithm>
#include <utility>

#include "formula/FormulaEvaluation.h"
#include "formula/FormulaParser.h"
#include "formula/FormulaScanner.h"
#include "numbers/NumberText.h"
#include "texts/UserTexts.h"

namespace zef {

namespace {

constexpr double kDegree = 0.017453292519943295;  // pi/180
// The most texts whose parsed forms are kept: more than a calculation runs in turn. A text
// beyond them discards the kept forms and starts afresh.
constexpr std::size_t kMaxKeptForms = 32;
// Between the two lines of the error box: the error and its position.
constexpr std::string_view kErrorBoxLineBreak = "\r\n";

}  // namespace

THIMathParse::THIMathParse(MessageService* messages) : messages_(messages) {}

void THIMathParse::SetArgumentCount(int count)
{
    const auto slots = static_cast<std::size_t>(std::max(count, 0));
    if (slots != sources_.size()) {
        // Whether "%n" is a syntax error depends on the count.
        keptForms_.clear();
        lastFormIsCurrent_ = false;
    }
    sources_.resize(slots, nullptr);
    valuePlaces_.resize(slots, nullptr);
    argumentValues_.resize(slots);
}

void THIMathParse::ConnectArgument(int slot, ArgumentSource* source)
{
    if (slot >= 1 && slot <= static_cast<int>(sources_.size())) {
        sources_[slot - 1] = source;
        valuePlaces_[slot - 1] = source != nullptr ? source->ValuePlace() : nullptr;
    }
}

void THIMathParse::SetFormula(const DataValue& formula)
{
    if (formula.ValueKind() == DataValue::Kind::Text)
        SetFormulaText(formula.TextPart());
}

// A calculation that sets its texts in turn finds the next text kept right after the current
// one; kept texts differ from one another, so that one comparison also tells that the text has
// changed.
void THIMathParse::SetFormulaText(std::string_view formula)
{
    if (lastFormIsCurrent_) {
        const std::size_t next = (lastForm_ + 1) % keptForms_.size();
        if (next != lastForm_ && keptForms_[next].text == formula) {
            formula_.assign(formula);
            lastForm_ = next;
            return;
        }
    }
    if (formula == formula_)
        return;
    formula_.assign(formula);
    lastFormIsCurrent_ = false;
}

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

// No incoming value and one empty one read alike: an argument past the incoming values reads as
// empty.
void THIMathParse::Evaluate() { Run(nullptr, 0); }

void THIMathParse::Evaluate(const DataValue& incoming) { Run(&incoming, 1); }

void THIMathParse::Evaluate(std::vector<DataValue> incoming) { Run(incoming.data(), incoming.size()); }

void THIMathParse::Run(const DataValue* incoming, std::size_t incomingCount)
{
    if (previousFailed_)
        lastResult_ = defaultValue_;
    const FormulaProgram& program = ParsedForm();
    double value = 0.0;
    FormulaStop fault{};
    if (Evaluation(*this, incoming, incomingCount).Run(program, value, fault)) {
        Succeed(value);
    } else {
        Fail(Error{fault.kind, CharacterCount(formula_, fault.position)});
    }
}

// A calculation that runs several texts in turn sets them in the same order every time, so the
// form kept after the last one used is looked at first.
const FormulaProgram& THIMathParse::FindOrParseForm()
{
    const std::size_t count = keptForms_.size();
    std::size_t found = count;
    for (std::size_t i = 1; i <= count && found == count; ++i) {
        const std::size_t candidate = (lastForm_ + i) % count;
        if (keptForms_[candidate].text == formula_)
            found = candidate;
    }
    if (found == count) {
        if (count >= kMaxKeptForms)
            keptForms_.clear();
        keptForms_.push_back({formula_, ParseFormula(formula_, static_cast<int>(sources_.size()))});
        found = keptForms_.size() - 1;
    }
    lastForm_ = found;
    lastFormIsCurrent_ = true;
    return keptForms_[lastForm_].program;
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
