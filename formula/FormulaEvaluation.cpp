#include "formula/FormulaEvaluation.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "formula/FormulaArithmetic.h"
#include "formula/NumberText.h"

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

bool IsFailureMarker(const DataValue& value) { return value.IsEmpty() && value.TextPart() == kFailureMarkerText; }

}  // namespace

THIMathParse::Evaluation::Evaluation(THIMathParse& element, const DataValue* incoming, std::size_t incomingCount)
    : element_(element),
      incoming_(incoming),
      incomingLeft_(incomingCount),
      scanner_(element.formula_),
      token_(scanner_.Current())
{
}

void THIMathParse::Evaluation::Fail(ErrorKind kind) { throw FormulaFault{kind}; }

void THIMathParse::Evaluation::Require(char punctuation)
{
    if (!token_.IsPunctuation(punctuation))
        Fail(ErrorKind::Syntax);
}

// Operands are always finite, so a result that is not tells of an arithmetic fault.
double THIMathParse::Evaluation::Checked(double value)
{
    if (!std::isfinite(value))
        Fail(ErrorKind::Evaluation);
    return value;
}

// Formula = Expression end
double THIMathParse::Evaluation::Run()
{
    // A new evaluation number clears the argument cache; once in four billion the numbers wrap
    // and the cache is cleared by hand.
    if (++element_.evaluationNumber_ == 0) {
        std::fill(element_.argumentCache_.begin(), element_.argumentCache_.end(), CachedArgument{});
        element_.evaluationNumber_ = 1;
    }
    if (element_.previousFailed_)
        element_.lastResult_ = element_.defaultValue_;
    Advance();
    const double value = Expression();
    if (token_.kind != TokenKind::End)
        Fail(ErrorKind::Syntax);
    return value;
}

// Expression = Term {("+" | "-") Term}
double THIMathParse::Evaluation::Expression()
{
    if (++depth_ > kMaxNesting)
        Fail(ErrorKind::Evaluation);
    double value = Term();
    while (token_.IsOperator('+') || token_.IsOperator('-')) {
        const bool add = token_.symbol == '+';
        Advance();
        const double right = Term();
        value = Checked(add ? value + right : value - right);
    }
    --depth_;
    return value;
}

// Term = Power {("*" | "/" | "div" | "mod") Power}
double THIMathParse::Evaluation::Term()
{
    double value = Power();
    for (;;) {
        char operation;
        if (token_.IsOperator('*') || token_.IsOperator('/')) {
            operation = token_.symbol;
        } else if (token_.kind == TokenKind::Name && NameEquals(token_.text, "div")) {
            operation = 'd';
        } else if (token_.kind == TokenKind::Name && NameEquals(token_.text, "mod")) {
            operation = 'm';
        } else {
            return value;
        }
        Advance();
        const double right = Power();
        switch (operation) {
        case '*':
            value = Checked(value * right);
            break;
        case '/':
            value = Checked(value / right);
            break;
        case 'd':
            value = Checked(IntegerDivide(value, right));
            break;
        default:
            value = Checked(IntegerRemainder(value, right));
            break;
        }
    }
}

// Power = SignedOperand {"^" SignedOperand}
double THIMathParse::Evaluation::Power()
{
    double value = SignedOperand();
    while (token_.IsOperator('^')) {
        Advance();
        const double exponent = SignedOperand();
        value = Checked(RaisePower(value, exponent));
    }
    return value;
}

// SignedOperand = ["+" | "-"] Factor
double THIMathParse::Evaluation::SignedOperand()
{
    const bool negate = token_.IsOperator('-');
    if (negate || token_.IsOperator('+'))
        Advance();
    const double value = Factor();
    return negate ? -value : value;
}

// Factor = "%" ArgumentReference | "(" Expression ")" | number | hexadecimal | NamedValue
double THIMathParse::Evaluation::Factor()
{
    switch (token_.kind) {
    case TokenKind::Punctuation:
        if (token_.symbol == '%')
            return ArgumentReference();
        if (token_.symbol == '(') {
            Advance();
            const double value = Expression();
            Require(')');
            Advance();
            return value;
        }
        break;
    case TokenKind::Integer:
    case TokenKind::Real: {
        const double value = NumberValue(token_);
        Advance();
        return Checked(value);  // an exponent beyond the range of a double
    }
    case TokenKind::Hexadecimal: {
        const double value = static_cast<std::int32_t>(token_.hexBits);
        Advance();
        return value;
    }
    case TokenKind::Name:
        return NamedValue();
    default:
        break;
    }
    Fail(ErrorKind::Syntax);
}

// NamedValue = constant | function "(" Expression {"," Expression} ")"
// The function is applied as soon as its ")" is read, before the next token: a fault of the
// function is reported at the position of its ")".
double THIMathParse::Evaluation::NamedValue()
{
    const FormulaFunctionEntry* entry = FindFormulaFunction(token_.text);
    if (entry == nullptr)
        Fail(ErrorKind::Syntax);
    FormulaArguments arguments(entry->function);
    if (entry->maxArguments > 0) {
        Advance();
        Require('(');
        do {
            Advance();
            arguments.Add(Expression());
        } while (MoreArguments(*entry, arguments.Count()));
        Require(')');
    }
    const double value = Checked(ApplyFormulaFunction(entry->function, arguments, element_.angleFactor_));
    Advance();
    return value;
}

// The one place where a call's argument count is held against the table: below the minimum a ","
// is required, at the maximum the ")" is.
bool THIMathParse::Evaluation::MoreArguments(const FormulaFunctionEntry& entry, int count)
{
    if (count < entry.minArguments) {
        Require(',');
        return true;
    }
    return count < entry.maxArguments && token_.IsPunctuation(',');
}

// ArgumentReference = "%" integer ["(" Expression ")" | "[" Expression ["," Expression] "]"]
double THIMathParse::Evaluation::ArgumentReference()
{
    Advance();
    if (token_.kind != TokenKind::Integer)
        Fail(ErrorKind::Syntax);
    const int number = ArgumentNumber(token_.text);
    if (number == 0) {
        Advance();
        return Checked(element_.lastResult_);
    }
    if (number > static_cast<int>(element_.sources_.size()))
        Fail(ErrorKind::Syntax);
    Advance();
    ArgumentSource* source = element_.sources_[number - 1];
    if (token_.IsPunctuation('('))
        return ParameterRead(source);
    if (token_.IsPunctuation('['))
        return ListOrTableRead(source);
    return PlainRead(number);
}

// "(" Expression ")": the source's value for a parameter, read anew every time.
double THIMathParse::Evaluation::ParameterRead(ArgumentSource* source)
{
    Advance();
    const double parameter = Expression();
    Require(')');
    double value = 0.0;  // an unconnected slot
    if (source != nullptr) {
        const auto answer = source->ValueWithParameter(DataValue::Real(parameter));
        if (!answer || answer->IsEmpty())
            Fail(ErrorKind::Evaluation);
        value = Checked(AsReal(*answer));
    }
    Advance();
    return value;
}

// "[" Expression "]" reads a list element, "[" Expression "," Expression "]" a table cell at
// column and row; both read anew every time.
double THIMathParse::Evaluation::ListOrTableRead(ArgumentSource* source)
{
    Advance();
    const double first = Expression();
    std::optional<DataValue> answer;
    if (token_.IsPunctuation(',')) {
        if (source == nullptr || !source->OffersTable())
            Fail(ErrorKind::Evaluation);
        Advance();
        const double second = Expression();
        Require(']');
        const auto column = RoundToInt64(first);
        const auto row = RoundToInt64(second);
        if (!column || !row)
            Fail(ErrorKind::Evaluation);
        answer = source->TableCell(*column, *row);
        if (!answer || answer->IsEmpty())
            Fail(ErrorKind::Evaluation);  // an empty cell
    } else {
        if (source == nullptr || !source->OffersList())
            Fail(ErrorKind::Evaluation);
        Require(']');
        answer = source->ListElement(DataValue::Real(first));
        if (!answer)
            Fail(ErrorKind::Evaluation);  // the read was refused
    }
    const double value = Checked(AsReal(*answer));
    Advance();
    return value;
}

// A plain reference: read once per evaluation, from the source if it gives an answer, otherwise
// from the next incoming value. A failure marker of another formula element fails this one.
double THIMathParse::Evaluation::PlainRead(int number)
{
    CachedArgument& cached = element_.argumentCache_[number - 1];
    if (cached.readIn == element_.evaluationNumber_)
        return cached.value;
    ArgumentSource* source = element_.sources_[number - 1];
    const std::optional<DataValue> answer = source != nullptr ? source->Value() : std::optional<DataValue>();
    const DataValue& value = answer ? *answer : NextIncoming();
    if (IsFailureMarker(value)) {
        Fail(value.IntegerPart() > 0 ? ErrorKind::Evaluation : ErrorKind::Syntax);
    }
    cached.value = Checked(AsReal(value));
    cached.readIn = element_.evaluationNumber_;
    return cached.value;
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
