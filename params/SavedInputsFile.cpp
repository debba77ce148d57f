#include "params/SavedInputsFile.h"

#include <string>
#include <system_error>

#include "files/AtomicFile.h"
#include "files/FileBytes.h"
#include "files/UserConfigFolder.h"
#include "formula/NumberText.h"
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

// The file's content for Load and Save: the file's own, or while it does not exist the starting
// values' file's; Failed when the file is there but cannot be read, and then `error` says why.
FileRead ReadContent(const SavedInputsLocation& location, std::string& bytes, std::error_code* error = nullptr)
{
    std::error_code readError;
    const FileRead read = ReadFileBytes(location.file, bytes, nullptr, &readError);
    if (read == FileRead::Missing && !location.startingValues.empty())
        ReadFileBytes(location.startingValues, bytes);
    if (read == FileRead::Failed && error)
        *error = readError;
    return read;
}

}  // namespace

SavedInputsFile::SavedInputsFile(NamedValueStore& store, SavedInputsLocation location)
    : store_(store), location_(std::move(location))
{
}

std::filesystem::path SavedInputsFile::Load()
{
    std::string bytes;
    const FileRead read = ReadContent(location_, bytes);
    const IniFile ini(std::move(bytes));
    for (const std::string_view line : kSavedInputLines) {
        const SavedInput input = Split(line);
        const NamedValueStore::Binding binding = store_.Bind(input.key);
        const std::string text = ini.Value(kSavedInputsSection, input.key).value_or(std::string(input.defaultText));
        binding.Write(ValueOfKind(binding.Read().ValueKind(), text, input.defaultText));
    }
    return read == FileRead::Missing && !location_.startingValues.empty() ? location_.startingValues : location_.file;
}

bool SavedInputsFile::Save(std::error_code* error)
{
    std::string bytes;
    // A file that is there but cannot be read is not replaced: its other lines would be lost.
    if (ReadContent(location_, bytes, error) == FileRead::Failed)
        return false;
    IniFile ini(std::move(bytes));
    for (const std::string_view line : kSavedInputLines) {
        const std::string_view key = Split(line).key;
        ini.SetValue(kSavedInputsSection, key, AsText(store_.Bind(key).Read()));
    }
    // The user's config folder may not exist yet.
    std::error_code folderError;
    if (const std::filesystem::path folder = location_.file.parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, folderError);
    std::error_code writeError;
    if (WriteFileAtomically(location_.file, ini.Bytes(), &writeError))
        return true;
    // Where the folder is still missing, why it could not be made tells more than its absence.
    if (error)
        *error = folderError && writeError == std::errc::no_such_file_or_directory ? folderError : writeError;
    return false;
}

SavedInputsLocation SavedInputsFile::LocationFor(const std::filesystem::path& programFolder)
{
    const std::filesystem::path besideProgram = programFolder / kSavedInputsFileName;
    if (CanWriteFile(besideProgram))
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
