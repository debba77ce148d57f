// The nine formulas of the base calculation (open combustion chambers), with the arguments that
// the built-in source values give, evaluated by THIMathParse and by muparser: repeatedly on one
// element (one parser) each, THIMathParse running its kept parsed form and muparser its byte
// code; the nine in turn on one element, as the calculation runs them; and parsed afresh every
// time. Prints the figures (median CPU times for all nine formulas) and the ratios.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/core/BaseCalculation.h"
#include "calc/core/BoilerTypes.h"
#include "calc/core/ValueArguments.h"
#include "formula/THIMathParse.h"

namespace {

// The texts as the calculation runs them.
std::vector<std::string> Formulas()
{
    std::vector<std::string> formulas;
    for (const zef::FormulaStep& step : zef::FormulaSteps(zef::Chamber::Open))
        formulas.emplace_back(step.formula);
    return formulas;
}

const std::vector<std::string> kFormulas = Formulas();

// %1 .. %11 as the built-in source values and the results of the earlier steps give them.
constexpr std::array<double, 11> kArguments{102, 92, 8000, 11.9, 56, 135.7, 3, 1, 1.2, 0.0844, 303.7};

// The same formula in muparser's syntax: %N becomes the variable aN, pi becomes _pi. None of the
// nine texts chains "^" or puts a sign before a power, so the precedences agree (ResultsAgree
// checks the values before anything is timed).
std::string ForMuparser(const std::string& formula)
{
    const auto isNameCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    std::string translated;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const bool nameStart = i == 0 || !isNameCharacter(formula[i - 1]);
        if (formula[i] == '%') {
            translated += 'a';
        } else if (nameStart && formula.compare(i, 2, "pi") == 0 &&
                   (i + 2 == formula.size() || !isNameCharacter(formula[i + 2]))) {
            translated += "_pi";
            ++i;
        } else {
            translated += formula[i];
        }
    }
    return translated;
}

// The arguments held as the calculation holds its converted power (the fields' values and the
// results read back from their named values are held alike).
class ConstantSource : public zef::HeldArgument {
public:
    explicit ConstantSource(double value) { Set(zef::DataValue::Real(value)); }
};

// An element with the eleven sources connected, its failures handed to an error handler.
std::unique_ptr<zef::THIMathParse> NewElement(const std::vector<std::unique_ptr<ConstantSource>>& sources)
{
    auto element = std::make_unique<zef::THIMathParse>();
    element->SetArgumentCount(static_cast<int>(sources.size()));
    for (std::size_t i = 0; i < sources.size(); ++i) {
        element->ConnectArgument(static_cast<int>(i) + 1, sources[i].get());
    }
    element->SetErrorHandler([](const zef::DataValue&) {});
    return element;
}

// One formula element per step.
struct OurFormulas {
    OurFormulas()
    {
        for (double value : kArguments)
            sources.push_back(std::make_unique<ConstantSource>(value));
        for (const std::string& formula : kFormulas) {
            elements.push_back(NewElement(sources));
            elements.back()->SetFormulaText(formula);
        }
    }
    std::vector<std::unique_ptr<ConstantSource>> sources;
    std::vector<std::unique_ptr<zef::THIMathParse>> elements;
};

struct MuparserVariables {
    std::array<double, 11> values = kArguments;
    void DefineIn(mu::Parser& parser)
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::string name = "a";
            name += std::to_string(i + 1);
            parser.DefineVar(name, &values[i]);
        }
    }
};

void BM_Ours_EvaluateKeptForm(benchmark::State& state)
{
    OurFormulas ours;
    for (auto _ : state) {
        for (const auto& element : ours.elements) {
            element->Evaluate();
            benchmark::DoNotOptimize(element->LastResult());
        }
    }
}

// The nine texts set in turn on one element, as the base calculation does.
void BM_Ours_OneElementInTurn(benchmark::State& state)
{
    OurFormulas ours;
    zef::THIMathParse& element = *ours.elements.front();
    for (auto _ : state) {
        for (const std::string& formula : kFormulas) {
            element.SetFormulaText(formula);
            element.Evaluate();
            benchmark::DoNotOptimize(element.LastResult());
        }
    }
}

// Every evaluation on a new element, which parses the text first.
void BM_Ours_ParseAndEvaluate(benchmark::State& state)
{
    OurFormulas ours;
    for (auto _ : state) {
        for (const std::string& formula : kFormulas) {
            const auto element = NewElement(ours.sources);
            element->SetFormulaText(formula);
            element->Evaluate();
            benchmark::DoNotOptimize(element->LastResult());
        }
    }
}

void BM_Muparser_ParseAndEvaluate(benchmark::State& state)
{
    MuparserVariables variables;
    mu::Parser parser;
    variables.DefineIn(parser);
    std::vector<std::string> texts;
    for (const std::string& formula : kFormulas)
        texts.push_back(ForMuparser(formula));
    for (auto _ : state) {
        for (const std::string& text : texts) {
            parser.SetExpr(text);
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
}

void BM_Muparser_EvaluatePreParsed(benchmark::State& state)
{
    MuparserVariables variables;
    std::vector<std::unique_ptr<mu::Parser>> parsers;
    for (const std::string& formula : kFormulas) {
        auto parser = std::make_unique<mu::Parser>();
        variables.DefineIn(*parser);
        parser->SetExpr(ForMuparser(formula));
        parser->Eval();  // the first evaluation parses; later ones run the byte code
        parsers.push_back(std::move(parser));
    }
    for (auto _ : state) {
        for (const auto& parser : parsers)
            benchmark::DoNotOptimize(parser->Eval());
    }
}

BENCHMARK(BM_Ours_EvaluateKeptForm)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Ours_OneElementInTurn)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Ours_ParseAndEvaluate)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Muparser_ParseAndEvaluate)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Muparser_EvaluatePreParsed)->Repetitions(9)->ReportAggregatesOnly(true);

// Keeps the median CPU time of every benchmark (steadier than the real time on a shared
// machine) while the console shows the usual table.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            nanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime() *
                                                      benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                                      benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

// Both evaluators must agree before their speeds are compared.
bool ResultsAgree()
{
    OurFormulas ours;
    MuparserVariables variables;
    mu::Parser parser;
    variables.DefineIn(parser);
    bool agree = true;
    for (std::size_t i = 0; i < kFormulas.size(); ++i) {
        ours.elements[i]->Evaluate();
        parser.SetExpr(ForMuparser(kFormulas[i]));
        const double theirs = parser.Eval();
        const double mine = ours.elements[i]->LastResult();
        if (ours.elements[i]->LastError() || std::fabs(mine - theirs) > 1e-12 * std::fabs(theirs)) {
            std::printf("formula %zu disagrees: %.17g (ours) and %.17g (muparser)\n", i + 1, mine, theirs);
            agree = false;
        }
    }
    return agree;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!ResultsAgree())
        return 1;
    // The repetitions of the benchmarks run interleaved in random order, so that a change
    // of load on a shared machine falls on all three alike.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto figure = [&](const char* name) {
        const auto found = reporter.nanoseconds.find(name);
        return found == reporter.nanoseconds.end() ? NAN : found->second;
    };
    const double kept = figure("BM_Ours_EvaluateKeptForm");
    const double inTurn = figure("BM_Ours_OneElementInTurn");
    const double parsing = figure("BM_Ours_ParseAndEvaluate");
    const double theirsParsing = figure("BM_Muparser_ParseAndEvaluate");
    const double theirsPreParsed = figure("BM_Muparser_EvaluatePreParsed");
    std::printf("\nNine formulas, median CPU time:\n");
    std::printf("  THIMathParse, kept form, one element each: %10.1f ns\n", kept);
    std::printf("  THIMathParse, nine texts on one element:   %10.1f ns\n", inTurn);
    std::printf("  THIMathParse, a new element each time:     %10.1f ns\n", parsing);
    std::printf("  muparser, Eval pre-parsed:                 %10.1f ns\n", theirsPreParsed);
    std::printf("  muparser, SetExpr and Eval:                %10.1f ns\n", theirsParsing);
    std::printf("THIMathParse kept form / muparser pre-parsed:     %6.2f  (goal <= 1.5)\n", kept / theirsPreParsed);
    std::printf("THIMathParse in turn / muparser pre-parsed:       %6.2f\n", inTurn / theirsPreParsed);
    std::printf("muparser parse and eval / THIMathParse new element: %4.1f\n", theirsParsing / parsing);
    return 0;
}
