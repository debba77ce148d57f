/*
 * Collects the source fields whose stored value is a non-empty text. It formats them into one
 * notice that starts with an intro, lists one field per line and ends with an outro.
 */
#include "calc/core/SavedTextsThatAreNoNumbers.h"

#include "texts/Trimmed.h"

namespace zef {

std::vector<SavedTextThatIsNoNumber> SavedTextsThatAreNoNumbers(const BoilerRoomCalculation& room)
{
    std::vector<SavedTextThatIsNoNumber> texts;
    for (SourceField field : kSourceFields) {
        // Filling the fields turns every number text into a real: a text that stays is no number.
        const DataValue saved = room.SourceNamedValue(field).Read();
        // Real values are numbers and are never listed; an empty text is a field left empty.
        if (saved.ValueKind() == DataValue::Kind::Text && !saved.TextPart().empty())
            texts.push_back({field, saved.TextPart()});
    }
    return texts;
}

std::string SavedTextsNotice(const std::vector<SavedTextThatIsNoNumber>& texts)
{
    std::string notice(Text(UserText::SavedValueNotANumberIntro));
    for (const SavedTextThatIsNoNumber& saved : texts) {
        notice += "\n«";
        // Trimmed so that blanks around the caption do not show inside the quotes.
        notice += Trimmed(Text(SourceFieldTexts(saved.field).caption));
        notice += "»: «" + saved.text + "»";
    }
    // With an empty list, the notice is just the intro and the outro, on two lines.
    notice += '\n';
    notice += Text(UserText::SavedValueNotANumberOutro);
    return notice;
}

}  // namespace zef
