#pragma once

#include <string>
#include <vector>

#include "calc/core/BoilerRoomCalculation.h"

namespace zef {

// A source value whose named value holds a text that is not a number, as a hand-edited zef.ft
// may give it ("1,2"): the field keeps its last accepted text and the calculation reads the field
// as empty until a number is typed.
struct SavedTextThatIsNoNumber {
    SourceField field;
    std::string text;
};

// Those source values now, top to bottom. An empty text is a field left empty, not listed.
std::vector<SavedTextThatIsNoNumber> SavedTextsThatAreNoNumbers(const BoilerRoomCalculation& room);

// One notice naming each such field by its caption with its text, for a front end that tells the
// user (the window stays silent).
std::string SavedTextsNotice(const std::vector<SavedTextThatIsNoNumber>& texts);

}  // namespace zef
