#pragma once

#include <optional>
#include <string>

#include "calc/core/ValueArguments.h"
#include "formula/THIMathParse.h"
#include "params/NamedValueStore.h"
#include "platform/MessageService.h"

namespace zef {

// The deflector choice: how many deflectors share the exhaust (1 to 4) and the standard diameter
// proposed for one of them. The diameter of one deflector is the page's formula element,
// "%1 / %2^0.5" with %1 the named value "диаметр дефлектора" (mm, read at evaluation time) and
// %2 the count. No error handler is connected, so a failing evaluation shows the evaluator's
// "String-Debug" message through `messages`. Before the first refresh a count is only taken, as
// the page's count cannot change before its first refresh.
class DeflectorSelection {
public:
    DeflectorSelection(NamedValueStore& store, MessageService& messages);
    DeflectorSelection(const DeflectorSelection&) = delete;
    DeflectorSelection& operator=(const DeflectorSelection&) = delete;

    // Evaluates the diameter for the present count and proposes a standard diameter for it.
    void Refresh();
    // Takes a count, brought into 1 to 4, and proposes again once refreshed.
    void SetCount(int count);
    int Count() const { return state_.count; }
    // The proposed standard diameter; "0" until one has been proposed, "не найден"
    // (NoStandardSize) when the diameter lies above the largest standard one. When the evaluation
    // fails the previous proposal stands.
    const std::string& Diameter() const { return state_.diameter; }
    // The diameter of one deflector, mm, for which that diameter was proposed; nothing before the
    // first evaluation that succeeded.
    std::optional<double> DiameterPerDeflector() const { return state_.perDeflector; }
    // Whether some standard diameter would do when the largest count of deflectors shared the
    // exhaust of the last evaluation that succeeded.
    bool FitsAtTheLargestCount() const;

    // What the choice holds; a fresh one is as before the first refresh.
    struct State {
        bool refreshed = false;
        int count = 1;
        std::string diameter{'0'};
        std::optional<double> perDeflector;
    };
    const State& Held() const { return state_; }
    void Restore(const State& state) { state_ = state; }

private:
    void Propose();

    NamedValueArgument exhaustDiameter_;
    HeldArgument countArgument_;
    THIMathParse formula_;
    State state_;
};

}  // namespace zef
