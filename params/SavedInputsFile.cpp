#include "params/SavedInputsFile.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "formula/NumberText.h"
#include "params/AtomicFile.h"
#include "params/FileBytes.h"
#include "params/IniFile.h"

namespace zef {
namespace {

struct SavedInput {
    std::string_view key;
    std::string_view defaultText;
};

// A line without "=" is a key whose default is the empty text.
SavedInput Split(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {line, {}};
    return {line.substr(0, equals), line.substr(equals + 1)};
}

// The value to publish for the file's text, in the kind the named value has now.
DataValue ValueOfKind(DataValue::Kind kind, const std::string& text, std::string_view defaultText) {
    switch (kind) {
        case DataValue::Kind::Integer:
            return DataValue::Integer(TextToInteger(text.empty() ? defaultText : text));
        case DataValue::Kind::Real:
            return DataValue::Real(TextToReal(text));
        case DataValue::Kind::Empty:
        case DataValue::Kind::Text:
            break;
    }
    return DataValue::Text(text);
}

std::filesystem::path UserConfigFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && std::filesystem::path(configHome).is_absolute()) return configHome;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".config";
    return {};
}

}  // namespace

SavedInputsFile::SavedInputsFile(NamedValueStore& store, std::filesystem::path file)
    : store_(store), file_(std::move(file)) {}

void SavedInputsFile::Load() {
    std::string bytes;
    if (ReadFileBytes(file_, bytes) != FileRead::Done) bytes.clear();
    const IniFile ini(std::move(bytes));
    for (const std::string_view line : kSavedInputLines) {
        const SavedInput input = Split(line);
        const NamedValueStore::Binding binding = store_.Bind(input.key);
        const std::string text =
            ini.Value(kSavedInputsSection, input.key).value_or(std::string(input.defaultText));
        binding.Write(ValueOfKind(binding.Read().kind(), text, input.defaultText));
    }
}

bool SavedInputsFile::Save() {
    std::string bytes;
    // A file that is there but cannot be read is not replaced: its other lines would be lost.
    if (ReadFileBytes(file_, bytes) == FileRead::Failed) return false;
    IniFile ini(std::move(bytes));
    for (const std::string_view line : kSavedInputLines) {
        const std::string_view key = Split(line).key;
        ini.SetValue(kSavedInputsSection, key, AsText(store_.Bind(key).Read()));
    }
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    return WriteFileAtomically(file_, ini.Bytes());
}

std::filesystem::path SavedInputsFile::LocationFor(const std::filesystem::path& programFolder) {
    const std::filesystem::path besideProgram = programFolder / kSavedInputsFileName;
    std::error_code error;
    if (std::filesystem::exists(besideProgram, error) || CanCreateFilesIn(programFolder)) {
        return besideProgram;
    }
    const std::filesystem::path configFolder = UserConfigFolder();
    if (configFolder.empty()) return besideProgram;
    return configFolder / "zef" / kSavedInputsFileName;
}

}  // namespace zef
