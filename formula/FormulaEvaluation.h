#pragma once

#include <cstddef>

#include "formula/FormulaFunctions.h"
#include "formula/FormulaScanner.h"
#include "formula/THIMathParse.h"

namespace zef {

// Thrown by the grammar at the first error; the element catches it and reports the position
// the scanner has reached.
struct FormulaFault {
    THIMathParse::ErrorKind kind;
};

// One evaluation of the element's formula text: a recursive-descent parser with one function per
// rule, each computing the value of what it reads and leaving the first token after it current.
// The text is scanned afresh; nothing is kept but the element's argument cache and last result.
class THIMathParse::Evaluation {
public:
    // `incoming` supplies the unconnected arguments one by one; it must outlive the evaluation.
    Evaluation(THIMathParse& element, const DataValue* incoming, std::size_t incomingCount);

    // The value of the whole formula; throws FormulaFault.
    double Run();

    int ConsumedCharacters() const { return scanner_.ConsumedCharacters(); }

private:
    double Expression();
    double Term();
    double Power();
    double SignedOperand();
    double Factor();
    double NamedValue();
    double ArgumentReference();
    double ParameterRead(ArgumentSource* source);
    double ListOrTableRead(ArgumentSource* source);
    double PlainRead(int number);

    bool MoreArguments(const FormulaFunctionEntry& entry, int count);
    const DataValue& NextIncoming();

    void Advance() { scanner_.Advance(); }
    void Require(char punctuation);
    double Checked(double value);
    [[noreturn]] static void Fail(ErrorKind kind);

    THIMathParse& element_;
    const DataValue* incoming_;
    std::size_t incomingLeft_;
    FormulaScanner scanner_;
    const Token& token_;  // the scanner's current token
    int depth_ = 0;
};

}  // namespace zef
