#include "formula/FormulaParser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "formula/FormulaFunctions.h"
#include "formula/FormulaScanner.h"
#include "numbers/NumberText.h"

namespace zef {

namespace {

// Brackets, calls and argument reads may nest this deep. A deeper text fails with an evaluation
// error instead of exhausting the stack.
constexpr int kMaxNesting = 1000;

// The number after "%" as written: its decimal digits, saturated far above any argument count.
int ArgumentNumber(std::string_view digits)
{
    long long number = 0;
    for (char c : digits) {
        number = std::min<long long>(number * 10 + (c - '0'), INT_MAX);
    }
    return static_cast<int>(number);
}

// The value of a number token by the number text rules. Up to fifteen digits without a point the
// digit-by-digit accumulation is exact, so it is done here without the general conversion.
double NumberValue(const Token& token)
{
    if (token.kind == TokenKind::Integer && token.text.size() <= 15) {
        double value = 0.0;
        for (char c : token.text)
            value = value * 10.0 + (c - '0');
        return value;
    }
    return TextToReal(token.text);
}

// Thrown where the text stops being a formula; the stop is recorded in the program by then.
struct Stopped {};

// A recursive-descent parser with one function per rule. Each reads what its rule covers, leaves
// the first token after it current, and writes the steps that compute its value.
class Parser {
public:
    Parser(const std::string& text, int argumentCount)
        : scanner_(text), token_(scanner_.Current()), slotCount_(std::max(argumentCount, 0)), firstRead_(slotCount_)
    {
    }

    FormulaProgram Parse()
    {
        try {
            Advance();
            Expression();
            if (token_.kind != TokenKind::End)
                Stop(FormulaErrorKind::Syntax);
        } catch (const Stopped&) {
        }
        return std::move(program_);
    }

private:
    void Expression();
    void Term();
    void Power();
    void SignedOperand();
    void Factor();
    void NamedValue();
    void ArgumentReference();
    void ParameterRead(std::uint32_t slot);
    void ListOrTableRead(std::uint32_t slot);
    void PlainRead(std::uint32_t slot);
    bool MoreArguments(const FormulaFunctionEntry& entry, int count);

    void Advance() { scanner_.Advance(); }
    void Require(char punctuation)
    {
        if (!token_.IsPunctuation(punctuation))
            Stop(FormulaErrorKind::Syntax);
    }
    [[noreturn]] void Stop(FormulaErrorKind kind)
    {
        program_.stop = FormulaStop{kind, Position()};
        throw Stopped{};
    }
    std::uint32_t Position() const { return static_cast<std::uint32_t>(scanner_.ConsumedBytes()); }

    // Writes a step performed now; `popped` and `pushed` count the values it takes and leaves.
    void Emit(FormulaInstruction instruction, std::size_t popped, std::size_t pushed)
    {
        instruction.position = Position();
        program_.instructions.push_back(instruction);
        depth_ = depth_ - popped + pushed;
        program_.stackDepth = std::max(program_.stackDepth, depth_);
    }
    void Emit(FormulaOperation operation, std::size_t popped, std::size_t pushed)
    {
        Emit(FormulaInstruction{operation}, popped, pushed);
    }
    // Writes a binary operation whose operands' steps begin at `leftStart` and `rightStart`. A right
    // operand that is a number alone is taken into the operation as `withNumber`, one step less;
    // so is a left one when the operation is commutative (a sum or a product is the same double
    // either way round), and the number is then applied after the right operand's steps.
    void EmitBinary(FormulaOperation operation, FormulaOperation withNumber, std::size_t leftStart,
                    std::size_t rightStart)
    {
        auto& steps = program_.instructions;
        if (withNumber == operation) {
            Emit(operation, 2, 1);
            return;
        }
        if (steps.size() == rightStart + 1 && steps.back().operation == FormulaOperation::Number) {
            steps.back().operation = withNumber;
            steps.back().position = Position();
            --depth_;
            return;
        }
        const bool commutative = operation == FormulaOperation::Add || operation == FormulaOperation::Multiply;
        if (commutative && rightStart == leftStart + 1 && steps[leftStart].operation == FormulaOperation::Number) {
            FormulaInstruction withLeftNumber{withNumber};
            withLeftNumber.number = steps[leftStart].number;
            steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(leftStart));
            Emit(withLeftNumber, 2, 1);
            return;
        }
        Emit(operation, 2, 1);
    }

    FormulaScanner scanner_;
    const Token& token_;  // the scanner's current token
    std::size_t slotCount_;
    std::vector<bool> firstRead_;  // per slot: a plain reference to it has been written
    FormulaProgram program_;
    std::size_t depth_ = 0;  // values on the stack after the steps written so far
    int nesting_ = 0;
};

// Expression = Term {("+" | "-") Term}
void Parser::Expression()
{
    if (++nesting_ > kMaxNesting)
        Stop(FormulaErrorKind::Evaluation);
    const std::size_t leftStart = program_.instructions.size();
    Term();
    while (token_.IsOperator('+') || token_.IsOperator('-')) {
        const bool add = token_.symbol == '+';
        Advance();
        const std::size_t rightStart = program_.instructions.size();
        Term();
        if (add)
            EmitBinary(FormulaOperation::Add, FormulaOperation::AddNumber, leftStart, rightStart);
        else
            EmitBinary(FormulaOperation::Subtract, FormulaOperation::SubtractNumber, leftStart, rightStart);
    }
    --nesting_;
}

// Term = Power {("*" | "/" | "div" | "mod") Power}
void Parser::Term()
{
    const std::size_t leftStart = program_.instructions.size();
    Power();
    for (;;) {
        FormulaOperation operation;
        FormulaOperation withNumber;
        if (token_.IsOperator('*')) {
            operation = FormulaOperation::Multiply;
            withNumber = FormulaOperation::MultiplyNumber;
        } else if (token_.IsOperator('/')) {
            operation = FormulaOperation::Divide;
            withNumber = FormulaOperation::DivideNumber;
        } else if (token_.kind == TokenKind::Name && NameEquals(token_.text, "div")) {
            operation = withNumber = FormulaOperation::IntegerDivide;
        } else if (token_.kind == TokenKind::Name && NameEquals(token_.text, "mod")) {
            operation = withNumber = FormulaOperation::Remainder;
        } else {
            return;
        }
        Advance();
        const std::size_t rightStart = program_.instructions.size();
        Power();
        EmitBinary(operation, withNumber, leftStart, rightStart);
    }
}

// Power = SignedOperand {"^" SignedOperand}
void Parser::Power()
{
    const std::size_t leftStart = program_.instructions.size();
    SignedOperand();
    while (token_.IsOperator('^')) {
        Advance();
        const std::size_t rightStart = program_.instructions.size();
        SignedOperand();
        EmitBinary(FormulaOperation::Raise, FormulaOperation::RaiseNumber, leftStart, rightStart);
    }
}

// SignedOperand = ["+" | "-"] Factor
void Parser::SignedOperand()
{
    const bool negate = token_.IsOperator('-');
    if (negate || token_.IsOperator('+'))
        Advance();
    Factor();
    if (negate)
        Emit(FormulaOperation::Negate, 1, 1);
}

// Factor = "%" ArgumentReference | "(" Expression ")" | number | hexadecimal | NamedValue
void Parser::Factor()
{
    switch (token_.kind) {
    case TokenKind::Punctuation:
        if (token_.symbol == '%')
            return ArgumentReference();
        if (token_.symbol == '(') {
            Advance();
            Expression();
            Require(')');
            Advance();
            return;
        }
        break;
    case TokenKind::Integer:
    case TokenKind::Real: {
        const double value = NumberValue(token_);
        Advance();
        if (!std::isfinite(value))
            Stop(FormulaErrorKind::Evaluation);  // an exponent beyond the range of a double
        FormulaInstruction number{FormulaOperation::Number};
        number.number = value;
        return Emit(number, 0, 1);
    }
    case TokenKind::Hexadecimal: {
        FormulaInstruction number{FormulaOperation::Number};
        number.number = static_cast<std::int32_t>(token_.hexBits);
        Advance();
        return Emit(number, 0, 1);
    }
    case TokenKind::Name:
        return NamedValue();
    default:
        break;
    }
    Stop(FormulaErrorKind::Syntax);
}

// NamedValue = constant | function "(" Expression {"," Expression} ")"
// The function is applied as soon as its ")" is read, before the next token: a fault of the
// function is reported at the position of its ")". A constant is always finite.
void Parser::NamedValue()
{
    const FormulaFunctionEntry* entry = FindFormulaFunction(token_.text);
    if (entry == nullptr)
        Stop(FormulaErrorKind::Syntax);
    if (entry->maxArguments == 0) {
        FormulaInstruction constant{FormulaOperation::Number};
        constant.number = ApplyFormulaFunction(entry->function, FormulaArguments(entry->function), 1.0);
        Advance();
        return Emit(constant, 0, 1);
    }
    // "min" and "max" fold each further argument into the first as it comes; the others take
    // their one or two arguments at the ")".
    const bool folds = entry->function == FormulaFunction::Min || entry->function == FormulaFunction::Max;
    Advance();
    Require('(');
    int count = 0;
    do {
        Advance();
        Expression();
        if (folds && count > 0) {
            Emit(
                entry->function == FormulaFunction::Min ? FormulaOperation::FoldMinimum : FormulaOperation::FoldMaximum,
                2, 1);
        }
        ++count;
    } while (MoreArguments(*entry, count));
    Require(')');
    if (!folds) {
        FormulaInstruction apply{FormulaOperation::Apply};
        apply.function = entry->function;
        apply.count = static_cast<std::uint16_t>(count);
        Emit(apply, static_cast<std::size_t>(count), 1);
    }
    Advance();
}

// The one place where a call's argument count is held against the table: below the minimum a ","
// is required, at the maximum the ")" is.
bool Parser::MoreArguments(const FormulaFunctionEntry& entry, int count)
{
    if (count < entry.minArguments) {
        Require(',');
        return true;
    }
    return count < entry.maxArguments && token_.IsPunctuation(',');
}

// ArgumentReference = "%" integer ["(" Expression ")" | "[" Expression ["," Expression] "]"]
void Parser::ArgumentReference()
{
    Advance();
    if (token_.kind != TokenKind::Integer)
        Stop(FormulaErrorKind::Syntax);
    const int number = ArgumentNumber(token_.text);
    if (number == 0) {
        Advance();
        return Emit(FormulaOperation::LastResult, 0, 1);
    }
    if (static_cast<std::size_t>(number) > slotCount_)
        Stop(FormulaErrorKind::Syntax);
    Advance();
    const auto slot = static_cast<std::uint32_t>(number - 1);
    if (token_.IsPunctuation('('))
        return ParameterRead(slot);
    if (token_.IsPunctuation('['))
        return ListOrTableRead(slot);
    PlainRead(slot);
}

// "(" Expression ")": the source's value for a parameter, read anew every time.
void Parser::ParameterRead(std::uint32_t slot)
{
    Advance();
    Expression();
    Require(')');
    FormulaInstruction read{FormulaOperation::ParameterRead};
    read.slot = slot;
    Emit(read, 1, 1);
    Advance();
}

// "[" Expression "]" reads a list element, "[" Expression "," Expression "]" a table cell at
// column and row; both read anew every time. Whether the source offers the access is asked
// before the closing bracket is required.
void Parser::ListOrTableRead(std::uint32_t slot)
{
    Advance();
    Expression();
    FormulaInstruction step{FormulaOperation::TableAccess};
    step.slot = slot;
    if (token_.IsPunctuation(',')) {
        Emit(step, 0, 0);
        Advance();
        Expression();
        Require(']');
        step.operation = FormulaOperation::TableRead;
        Emit(step, 2, 1);
    } else {
        step.operation = FormulaOperation::ListAccess;
        Emit(step, 0, 0);
        Require(']');
        step.operation = FormulaOperation::ListRead;
        Emit(step, 1, 1);
    }
    Advance();
}

// A plain reference: the first one to a slot reads it, later ones use what it read.
void Parser::PlainRead(std::uint32_t slot)
{
    FormulaInstruction read{firstRead_[slot] ? FormulaOperation::KeptRead : FormulaOperation::FirstRead};
    read.slot = slot;
    firstRead_[slot] = true;
    Emit(read, 0, 1);
}

}  // namespace

FormulaProgram ParseFormula(const std::string& text, int argumentCount) { return Parser(text, argumentCount).Parse(); }

}  // namespace zef
