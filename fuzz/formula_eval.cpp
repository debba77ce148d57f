// Evaluates arbitrary formula texts with arbitrary arguments: the element must never crash, hang
// or let a fault escape, a success must give a finite value and a failure a position inside the
// text. An element that runs the kept parsed form of a text (evaluated before, with another text
// in between) must read the same arguments in the same order and come to the same outcome as a
// fresh element that parses it. Sources that give their plain values at a value place must bring
// the element to the same outcome as sources asked for them. The first bytes choose the
// element's set-up and its argument sources, the rest is the formula text.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "formula/THIMathParse.h"
#include "tests/support/Recorders.h"

namespace {

using zef::ArgumentSource;
using zef::DataValue;
using zef::THIMathParse;

// A source with one fixed answer for every kind of read, offering a list and a table or not.
// Every read is written to the shared log: the slot, the kind of read and what it passed.
class FuzzSource : public ArgumentSource {
public:
    FuzzSource(int slot, std::vector<double>& log, std::optional<DataValue> answer, bool list, bool table)
        : slot_(slot), log_(log), answer_(std::move(answer)), list_(list), table_(table)
    {
    }
    std::optional<DataValue> Value() override { return Logged(0, 0.0); }
    std::optional<DataValue> ValueWithParameter(const DataValue& parameter) override
    {
        return Logged(1, parameter.RealPart());
    }
    bool OffersList() const override { return list_; }
    std::optional<DataValue> ListElement(const DataValue& index) override { return Logged(2, index.RealPart()); }
    bool OffersTable() const override { return table_; }
    std::optional<DataValue> TableCell(std::int64_t column, std::int64_t row) override
    {
        log_.push_back(static_cast<double>(row));
        return Logged(3, static_cast<double>(column));
    }
    // The same source with its plain value at a value place, where it has one.
    std::unique_ptr<FuzzSource> PlacedTwin() const;

private:
    std::optional<DataValue> Logged(int read, double passed)
    {
        log_.insert(log_.end(), {static_cast<double>(slot_), static_cast<double>(read), passed});
        return answer_;
    }

    int slot_;
    std::vector<double>& log_;
    std::optional<DataValue> answer_;
    bool list_;
    bool table_;
};

class PlacedFuzzSource : public FuzzSource {
public:
    using FuzzSource::FuzzSource;
    const DataValue* ValuePlace() const override { return place_ ? &*place_ : nullptr; }
    void SetPlace(std::optional<DataValue> value) { place_ = std::move(value); }

private:
    std::optional<DataValue> place_;
};

std::unique_ptr<FuzzSource> FuzzSource::PlacedTwin() const
{
    auto twin = std::make_unique<PlacedFuzzSource>(slot_, log_, answer_, list_, table_);
    twin->SetPlace(answer_);
    return twin;
}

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

// Everything an evaluation shows: its outcome, what the element then gives, and the reads.
struct Observed {
    std::optional<THIMathParse::Error> error;
    std::uint64_t lastResultBits;
    DataValue result;
    std::vector<double> reads;
    bool operator==(const Observed&) const = default;
};

Observed Observe(THIMathParse& element, const std::vector<DataValue>& incoming, std::vector<double>& log)
{
    log.clear();
    element.Evaluate(incoming);
    return {element.LastError(), std::bit_cast<std::uint64_t>(element.LastResult()), element.ResultValue(), log};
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

    std::vector<double> log;
    std::vector<std::unique_ptr<FuzzSource>> sources;
    std::vector<std::unique_ptr<FuzzSource>> placedSources;
    std::vector<DataValue> incoming;
    for (int i = 0; i < argumentCount; ++i) {
        const bool connected = data.ConsumeBool();
        const bool list = data.ConsumeBool();
        const bool table = data.ConsumeBool();
        sources.push_back(connected ? std::make_unique<FuzzSource>(i + 1, log, ArbitraryValue(data), list, table)
                                    : nullptr);
        placedSources.push_back(connected ? sources.back()->PlacedTwin() : nullptr);
        if (auto value = ArbitraryValue(data))
            incoming.push_back(std::move(*value));
    }
    const std::string formula = data.ConsumeRemainingBytesAsString();

    const auto setUp = [&](THIMathParse& element, bool placed = false) {
        element.SetArgumentCount(argumentCount);
        for (int i = 0; i < argumentCount; ++i)
            element.ConnectArgument(i + 1, (placed ? placedSources : sources)[i].get());
        element.SetResultKind(integerResult ? THIMathParse::ResultKind::Integer : THIMathParse::ResultKind::Real);
        element.SetAngleUnit(degrees ? THIMathParse::AngleUnit::Degrees : THIMathParse::AngleUnit::Radians);
    };

    zef::test::RecordingMessages messages;
    THIMathParse shown(&messages);
    THIMathParse handled;
    int errorsHandled = 0;
    handled.SetErrorHandler([&](const DataValue&) { ++errorsHandled; });
    for (THIMathParse* element : {&shown, &handled}) {
        setUp(*element);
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

    // Values at their places: the same outcome, whichever reads the element then asks for.
    THIMathParse placed;
    THIMathParse asking;
    for (auto [element, fromPlaces] : {std::pair{&placed, true}, std::pair{&asking, false}}) {
        element->SetErrorHandler([](const DataValue&) {});
        setUp(*element, fromPlaces);
        element->SetFormula(DataValue::Text(formula));
    }
    for (int evaluation = 0; evaluation < 2; ++evaluation) {
        Observed fromPlaces = Observe(placed, incoming, log);
        Observed asked = Observe(asking, incoming, log);
        fromPlaces.reads.clear();
        asked.reads.clear();
        Check(fromPlaces == asked);
    }

    // The kept form: the text, another one, the text again (its kept form found) and once more.
    // Each time a fresh element whose last result is the one this evaluation starts from (after
    // a failure: the default value, 0) must see and do the same.
    THIMathParse kept;
    kept.SetErrorHandler([](const DataValue&) {});
    setUp(kept);
    for (const std::string& text : {formula, std::string("%0+1"), formula, formula}) {
        THIMathParse fresh;
        fresh.SetErrorHandler([](const DataValue&) {});
        setUp(fresh);
        fresh.SetDefaultValue(kept.LastError() ? 0.0 : kept.LastResult());
        fresh.SetFormulaText(text);
        kept.SetFormulaText(text);
        const Observed fromKeptForm = Observe(kept, incoming, log);
        Check(fromKeptForm == Observe(fresh, incoming, log));
    }
    return 0;
}
