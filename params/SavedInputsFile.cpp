#include "params/SavedInputsFile.h"

#include <fcntl.h>
#include <unistd.h>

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
        return DataValue::Integer(TextToInteger(text.empty() ? defaultText : text));
    case DataValue::Kind::Real:
        return DataValue::Real(TextToReal(text));
    case DataValue::Kind::Empty:
    case DataValue::Kind::Text:
        break;
    }
    return DataValue::Text(text);
}

std::filesystem::path UserConfigFolder()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && std::filesystem::path(configHome).is_absolute())
        return configHome;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".config";
    return {};
}

bool IsWritableRegularFile(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// The file's content for Load and Save: the file's own, or while it does not exist the starting
// values' file's; Failed when the file is there but cannot be read.
FileRead ReadContent(const SavedInputsLocation& location, std::string& bytes)
{
    const FileRead read = ReadFileBytes(location.file, bytes);
    if (read == FileRead::Missing && !location.startingValues.empty())
        ReadFileBytes(location.startingValues, bytes);
    return read;
}

}  // namespace

SavedInputsFile::SavedInputsFile(NamedValueStore& store, SavedInputsLocation location)
    : store_(store), location_(std::move(location))
{
}

void SavedInputsFile::Load()
{
    std::string bytes;
    ReadContent(location_, bytes);
    const IniFile ini(std::move(bytes));
    for (const std::string_view line : kSavedInputLines) {
        const SavedInput input = Split(line);
        const NamedValueStore::Binding binding = store_.Bind(input.key);
        const std::string text = ini.Value(kSavedInputsSection, input.key).value_or(std::string(input.defaultText));
        binding.Write(ValueOfKind(binding.Read().ValueKind(), text, input.defaultText));
    }
}

bool SavedInputsFile::Save()
{
    std::string bytes;
    // A file that is there but cannot be read is not replaced: its other lines would be lost.
    if (ReadContent(location_, bytes) == FileRead::Failed)
        return false;
    IniFile ini(std::move(bytes));
    for (const std::string_view line : kSavedInputLines) {
        const std::string_view key = Split(line).key;
        ini.SetValue(kSavedInputsSection, key, AsText(store_.Bind(key).Read()));
    }
    std::error_code ignored;
    std::filesystem::create_directories(location_.file.parent_path(), ignored);
    return WriteFileAtomically(location_.file, ini.Bytes());
}

SavedInputsLocation SavedInputsFile::LocationFor(const std::filesystem::path& programFolder)
{
    const std::filesystem::path besideProgram = programFolder / kSavedInputsFileName;
    if (IsWritableRegularFile(besideProgram) || CanCreateFilesIn(programFolder))
        return besideProgram;
    const std::filesystem::path configFolder = UserConfigFolder();
    if (configFolder.empty())
        return besideProgram;
    return {configFolder / "zef" / kSavedInputsFileName, besideProgram};
}

std::optional<std::string> SavedInputsFile::ProblemLoading(const std::filesystem::path& file)
{
    std::string bytes;
    std::string reason;
    if (ReadFileBytes(file, bytes, &reason) == FileRead::Done)
        return std::nullopt;
    return reason;
}

}  // namespace zef
