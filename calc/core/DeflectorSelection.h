#pragma once

#include <optional>
#include <string>

#include "calc/core/ValueArguments.h"
#include "formula/MessageService.h"
#include "formula/THIMathParse.h"
#include "params/NamedValueStore.h"

namespace zef {

// The deflector page's formula element: the diameter of one of N deflectors that share the
// exhaust, "%1 / %2^0.5" with %1 the named value "диаметр дефлектора" (mm, read at evaluation
// time) and %2 the count. No error handler is connected, so a failing evaluation shows the
// evaluator's "String-Debug" message through `messages`.
class DeflectorSelection {
public:
    DeflectorSelection(NamedValueStore& store, MessageService& messages);
    DeflectorSelection(const DeflectorSelection&) = delete;
    DeflectorSelection& operator=(const DeflectorSelection&) = delete;

    // Evaluates the diameter for `count` deflectors (1 to 4) and proposes the standard diameter
    // for it; nullopt when the evaluation failed or the diameter lies above the largest standard
    // one, in which case the previous proposal stands.
    std::optional<std::string> Propose(int count);

private:
    NamedValueArgument diameter_;
    HeldArgument count_;
    THIMathParse formula_;
};

}  // namespace zef
