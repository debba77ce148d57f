// Evaluates arbitrary formula texts with arbitrary arguments: the element must never crash, hang
// or let a fault escape, a success must give a finite value and a failure a position inside the
// text. The first bytes choose the element's set-up and its argument sources, the rest is the
// formula text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "formula/THIMathParse.h"
#include "tests/support/Recorders.h"

namespace {

using zef::ArgumentSource;
using zef::DataValue;
using zef::THIMathParse;

// A source with one fixed answer for every kind of read, offering a list and a table or not.
class FuzzSource : public ArgumentSource {
public:
    FuzzSource(std::optional<DataValue> answer, bool list, bool table)
        : answer_(std::move(answer)), list_(list), table_(table)
    {
    }
    std::optional<DataValue> Value() override { return answer_; }
    std::optional<DataValue> ValueWithParameter(const DataValue&) override { return answer_; }
    bool OffersList() const override { return list_; }
    std::optional<DataValue> ListElement(const DataValue&) override { return answer_; }
    bool OffersTable() const override { return table_; }
    std::optional<DataValue> TableCell(std::int64_t, std::int64_t) override { return answer_; }

private:
    std::optional<DataValue> answer_;
    bool list_;
    bool table_;
};

std::optional<DataValue> ArbitraryValue(FuzzedDataProvider& data)
{
    switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return DataValue::Real(data.ConsumeFloatingPoint<double>());
    case 1:
        return DataValue::Integer(data.ConsumeIntegral<std::int32_t>());
    case 2:
        return DataValue::Text(data.ConsumeRandomLengthString(12));
    case 3:
        return DataValue::FailureMarker(data.ConsumeIntegralInRange(-1, 2));
    case 4:
        return DataValue{};
    default:
        return std::nullopt;  // "nothing"
    }
}

std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void EvaluateAndCheck(THIMathParse& element, const std::vector<DataValue>& incoming, const std::string& formula)
{
    element.Evaluate(incoming);
    if (const auto& error = element.LastError()) {
        Check(error->position >= 0 && static_cast<std::size_t>(error->position) <= formula.size());
        Check(static_cast<std::size_t>(error->position) <= CharacterCount(formula));
        Check(element.ResultValue().IsFailureMarker());
    } else {
        Check(std::isfinite(element.LastResult()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const bool integerResult = data.ConsumeBool();
    const bool degrees = data.ConsumeBool();
    const int argumentCount = data.ConsumeIntegralInRange(0, 4);

    std::vector<std::unique_ptr<FuzzSource>> sources;
    std::vector<DataValue> incoming;
    for (int i = 0; i < argumentCount; ++i) {
        const bool connected = data.ConsumeBool();
        const bool list = data.ConsumeBool();
        const bool table = data.ConsumeBool();
        sources.push_back(connected ? std::make_unique<FuzzSource>(ArbitraryValue(data), list, table) : nullptr);
        if (auto value = ArbitraryValue(data))
            incoming.push_back(std::move(*value));
    }
    const std::string formula = data.ConsumeRemainingBytesAsString();

    zef::test::RecordingMessages messages;
    THIMathParse shown(&messages);
    THIMathParse handled;
    int errorsHandled = 0;
    handled.SetErrorHandler([&](const DataValue&) { ++errorsHandled; });
    for (THIMathParse* element : {&shown, &handled}) {
        element->SetArgumentCount(argumentCount);
        for (int i = 0; i < argumentCount; ++i)
            element->ConnectArgument(i + 1, sources[i].get());
        element->SetResultKind(integerResult ? THIMathParse::ResultKind::Integer : THIMathParse::ResultKind::Real);
        element->SetAngleUnit(degrees ? THIMathParse::AngleUnit::Degrees : THIMathParse::AngleUnit::Radians);
        element->SetFormula(DataValue::Text(formula));
        // Twice: the second run sees the first one's result or failure through %0.
        EvaluateAndCheck(*element, incoming, formula);
        EvaluateAndCheck(*element, incoming, formula);
        element->ResultValue();
    }
    // The sources answer the same every time, so both elements fail alike: one shows what the
    // other hands to its error handler.
    Check(static_cast<int>(messages.shown.size()) == errorsHandled);
    Check(shown.LastError() == handled.LastError());
    return 0;
}
