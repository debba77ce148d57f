#pragma once

#include <string>
#include <string_view>

#include "params/NamedValueStore.h"

namespace zef {

// The saved inputs as the content of a zef.ft, whatever holds it: a file beside the program or in
// the user's folder (SavedInputsFile), or the bytes a web page keeps.

// Writes each key's value from `content` (its default where the content, the section or the key
// is missing) to the named value of that name; a missing choice (kSavedChoiceKeys) empties its
// named value. The named value's kind at that moment decides the
// reading: empty or text as the text, Integer as a whole number (the default's where the text is
// empty), Real as a number.
void LoadSavedInputs(NamedValueStore& store, std::string content);

// `content` with every saved value replaced by its named value's text, under its key, in the
// section "save" (a choice only while it is made); every other line is kept, in the content's own encoding.
std::string SaveSavedInputs(NamedValueStore& store, std::string content);

}  // namespace zef
