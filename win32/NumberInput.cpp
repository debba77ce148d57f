/*
 * Rewrites the text in a number field as the number text it means, and keeps the caret in the same
 * place relative to the end of the text.
 */
#include "win32/NumberInput.h"

#include <algorithm>

#include "numbers/NumberText.h"
#include "win32/Wide.h"

namespace zef::win32 {

std::string ShowAsNumberInput(HWND edit, bool& showing)
{
    std::wstring typed(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    typed.resize(static_cast<std::size_t>(GetWindowTextW(edit, typed.data(), static_cast<int>(typed.size()))));
    const std::string input = NumberFieldInput(Utf8(typed));
    if (input == Utf8(typed))
        return input;
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    // The text after the selection end is converted separately, and its converted length says how
    // many shown characters follow the caret. For example, if 2 of 6 shown characters follow it,
    // the caret goes at 4.
    const std::size_t afterCaret =
        Wide(NumberFieldInput(Utf8(typed.substr(std::min<std::size_t>(caret, typed.size()))))).size();
    const std::wstring shown = Wide(input);
    showing = true;
    SetWindowTextW(edit, shown.c_str());
    showing = false;
    const auto at = static_cast<WPARAM>(shown.size() - std::min(afterCaret, shown.size()));
    SendMessageW(edit, EM_SETSEL, at, static_cast<LPARAM>(at));
    return input;
}

}  // namespace zef::win32
