/*
 * Moves the saved source values and choices between the saved-inputs INI text and the named value
 * store. LoadSavedInputs reads every key of kSavedInputLines (each "key=default") from the
 * saved-inputs section and converts it to the kind its bound value has, then stores each choice
 * key as text, or empty when absent. SaveSavedInputs writes the current values back into the same
 * content, keeping every other line, and returns the bytes in the file's own encoding.
 */
#include "params/SavedInputsContent.h"

#include <utility>

#include "numbers/NumberText.h"
#include "params/IniFile.h"
#include "params/SavedInputsFile.h"

namespace zef {

namespace {

struct SavedInput {
    std::string_view key;
    std::string_view defaultText;
};

// A line without "=" is a key whose default is the empty text.
SavedInput Split(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, equals), line.substr(equals + 1)};
}

// The value to publish for the file's text, in the kind the named value has now.
DataValue ValueOfKind(DataValue::Kind kind, const std::string& text, std::string_view defaultText)
{
    switch (kind) {
    case DataValue::Kind::Integer:
        // Only integers fall back to the default for an empty text, e.g. a key with no value and
        // default "0" reads 0.
        return DataValue::Integer(TextToInteger(text.empty() ? defaultText : text));
    case DataValue::Kind::Real:
        return DataValue::Real(TextToReal(text));
    case DataValue::Kind::Empty:
    case DataValue::Kind::Text:
        break;
    }
    // A value still empty, or a text, takes the file's text unchanged.
    return DataValue::Text(text);
}

}  // namespace

void LoadSavedInputs(NamedValueStore& store, std::string content)
{
    const IniFile ini(std::move(content));
    for (const std::string_view line : kSavedInputLines) {
        const SavedInput input = Split(line);
        const NamedValueStore::Binding binding = store.Bind(input.key);
        // A missing key gives the default text; a key present with an empty value gives the empty
        // text.
        const std::string text = ini.Value(kSavedInputsSection, input.key).value_or(std::string(input.defaultText));
        binding.Write(ValueOfKind(binding.Read().ValueKind(), text, input.defaultText));
    }
    for (const std::string_view key : kSavedChoiceKeys) {
        const std::optional<std::string> text = ini.Value(kSavedInputsSection, key);
        store.Bind(key).Write(text ? DataValue::Text(*text) : DataValue());
    }
}

std::string SaveSavedInputs(NamedValueStore& store, std::string content)
{
    IniFile ini(std::move(content));
    for (const std::string_view line : kSavedInputLines) {
        const std::string_view key = Split(line).key;
        ini.SetValue(kSavedInputsSection, key, AsText(store.Bind(key).Read()));
    }
    for (const std::string_view key : kSavedChoiceKeys) {
        const std::string text = AsText(store.Bind(key).Read());
        // An empty choice is not written, so a line already in the file keeps its old text.
        if (!text.empty())
            ini.SetValue(kSavedInputsSection, key, text);
    }
    return ini.Bytes();
}

}  // namespace zef
