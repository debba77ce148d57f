/*
 * Builds the warning for an unreadable saved inputs file by joining a fixed prefix, the file name,
 * a reason chosen by encoding and a fixed closing text.
 */
#include "calc/core/UnreadableSavedInputsText.h"

#include "texts/UserTexts.h"

namespace zef {

std::string UnreadableSavedInputsText(std::string_view fileName, UnreadableEncoding why)
{
    // Starts as the binary reason, which any value the switch does not list keeps.
    UserText reason = UserText::UnreadableSavedInputsBinary;
    switch (why) {
    case UnreadableEncoding::BrokenUtf8:
        reason = UserText::UnreadableSavedInputsBrokenUtf8;
        break;
    case UnreadableEncoding::Utf16WithoutMark:
        reason = UserText::UnreadableSavedInputsUtf16WithoutMark;
        break;
    case UnreadableEncoding::Binary:
        break;
    }
    std::string text(Text(UserText::UnreadableSavedInputsPrefix));
    text += fileName;
    text += Text(reason);
    text += Text(UserText::UnreadableSavedInputsOutro);
    return text;
}

}  // namespace zef
