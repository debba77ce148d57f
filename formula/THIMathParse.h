#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/ArgumentSource.h"
#include "formula/FormulaProgram.h"
#include "numbers/DataValue.h"
#include "platform/MessageService.h"

namespace zef {

// The formula element: holds one formula text (UTF-8; the scanner counts characters, so a
// Cyrillic letter is one position) and numbered argument slots %1..%N, and on request evaluates
// the text, handing on the result or reporting a syntax or evaluation error with the position at
// which it was found. A text is parsed on its first evaluation; its parsed form is kept, and
// later evaluations of the same text run that form, with the same argument reads, values,
// errors and positions as a reading of the text afresh. A calculation that sets its steps' texts
// one after the other in the same element finds each step's form kept.
class THIMathParse {
public:
    enum class ResultKind { Integer, Real };
    enum class AngleUnit { Radians, Degrees };
    using ErrorKind = FormulaErrorKind;

    struct Error {
        ErrorKind kind;
        int position;  // the number of characters the scanner had consumed (0: none)
        bool operator==(const Error&) const = default;
    };

    // `messages` shows the "String-Debug" box for failures while no error handler is connected;
    // it may be null only where an error handler is connected.
    explicit THIMathParse(MessageService* messages = nullptr);

    // Set-up.
    void SetArgumentCount(int count);                        // a changed count discards the kept forms
    void ConnectArgument(int slot, ArgumentSource* source);  // slot is 1-based; null disconnects
    void SetFormula(const DataValue& formula);               // only a text value replaces it
    void SetFormulaText(std::string_view formula);           // keeps the text's storage for the next one
    void SetResultKind(ResultKind kind);
    void SetDefaultValue(double value);  // also resets the last result and the outcome
    void SetAngleUnit(AngleUnit unit);

    // Outputs. When an error handler is connected, failures are not shown.
    void SetResultHandler(std::function<void(const DataValue&)> handler);
    void SetErrorHandler(std::function<void(const DataValue&)> handler);

    // Evaluates the formula now with the incoming value(s) supplying unconnected arguments.
    // Not re-entrant: a source must not change or evaluate this element while it is read.
    void Evaluate();  // with one empty incoming value
    void Evaluate(const DataValue& incoming);
    void Evaluate(std::vector<DataValue> incoming);

    // The last result in the result kind, or the failure marker after a failed evaluation.
    DataValue ResultValue() const;
    double LastResult() const { return lastResult_; }
    // The error of the last evaluation; nullopt before the first and after a success.
    const std::optional<Error>& LastError() const { return outcome_; }
    const std::string& Formula() const { return formula_; }

private:
    class Evaluation;

    void Run(const DataValue* incoming, std::size_t incomingCount);
    // The parsed form of the current text: the one used last while the text is unchanged.
    const FormulaProgram& ParsedForm()
    {
        return lastFormIsCurrent_ ? keptForms_[lastForm_].program : FindOrParseForm();
    }
    const FormulaProgram& FindOrParseForm();  // a kept form of the text, or the text parsed now
    void Succeed(double value);
    void Fail(Error error);

    MessageService* messages_;
    std::string formula_;
    std::vector<ArgumentSource*> sources_;
    std::vector<const DataValue*> valuePlaces_;  // per slot: its source's value place, or null
    struct KeptForm {
        std::string text;
        FormulaProgram program;  // for the argument count
    };
    std::vector<KeptForm> keptForms_;     // in the order the texts were first evaluated
    std::size_t lastForm_ = 0;            // the index of the form used last
    bool lastFormIsCurrent_ = false;      // whether that form is the current text's
    std::vector<double> argumentValues_;  // per slot: the value its first plain reference read
    std::vector<double> stack_;           // the values the steps work on
    ResultKind resultKind_ = ResultKind::Real;
    double defaultValue_ = 0.0;
    double angleFactor_ = 1.0;
    double lastResult_ = 0.0;
    std::optional<Error> outcome_;
    bool previousFailed_ = false;
    std::function<void(const DataValue&)> onResult_;
    std::function<void(const DataValue&)> onError_;
};

}  // namespace zef
