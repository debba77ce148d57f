#pragma once

#include <windows.h>

#include <string>

namespace zef::win32 {

// The text a user typed or pasted into the number field `edit`, as the number text it means
// (NumberFieldInput: a decimal comma is the point, thousands separators go). Where that differs,
// the field shows it at once with the caret before the characters that followed it; `showing` is
// set meanwhile, so that the field's own change notification is not taken for another edit.
// A pasted text that is no number is then refused as a refused keystroke is: the field shows the
// text it held, and nothing is said, as in the Qt window (calc/widgets/NumberField.h).
std::string ShowAsNumberInput(HWND edit, bool& showing);

}  // namespace zef::win32
