#include "params/SavedInputsFile.h"

#include <string>
#include <system_error>

#include "files/AtomicFile.h"
#include "files/FileBytes.h"
#include "files/UserConfigFolder.h"
#include "params/InstalledProgram.h"
#include "params/SavedInputsContent.h"
#include "params/UnreadableEncoding.h"

namespace zef {
namespace {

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
    loadedUnreadable_ = UnreadableEncodingOf(bytes);
    // Names and values read in a wrong encoding would be wrong ones: the defaults instead.
    if (loadedUnreadable_)
        bytes.clear();
    LoadSavedInputs(store_, std::move(bytes));
    return read == FileRead::Missing && !location_.startingValues.empty() ? location_.startingValues : location_.file;
}

bool SavedInputsFile::Save(std::error_code* error)
{
    if (location_.file.empty()) {
        if (error)
            *error = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    std::string bytes;
    // A file that is there but cannot be read is not replaced: its other lines would be lost.
    const FileRead read = ReadContent(location_, bytes, error);
    if (read == FileRead::Failed)
        return false;
    // Nor is a file whose encoding cannot be read faithfully: keys added to it in another
    // encoding would make a file of two. The starting values' file of that kind is only left
    // out of the user's own new file.
    if (UnreadableEncodingOf(bytes)) {
        if (read == FileRead::Done) {
            if (error)
                *error = std::make_error_code(std::errc::illegal_byte_sequence);
            return false;
        }
        bytes.clear();
    }
    const std::string content = SaveSavedInputs(store_, std::move(bytes));
    // The user's config folder may not exist yet.
    std::error_code folderError;
    if (const std::filesystem::path folder = location_.file.parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, folderError);
    std::error_code writeError;
    if (WriteFileAtomically(location_.file, content, &writeError))
        return true;
    // Where the folder is still missing, why it could not be made tells more than its absence.
    if (error)
        *error = folderError && writeError == std::errc::no_such_file_or_directory ? folderError : writeError;
    return false;
}

SavedInputsLocation SavedInputsFile::LocationFor(const std::filesystem::path& programFolder)
{
    const std::filesystem::path besideProgram = programFolder / kSavedInputsFileName;
    // An installed program never writes beside itself, not even for root, who can.
    if (InstalledDataFolder(programFolder).empty() && CanWriteFile(besideProgram))
        return besideProgram;
    const std::filesystem::path configFolder = UserConfigFolder();
    if (!configFolder.empty())
        return {configFolder / "zef" / kSavedInputsFileName, besideProgram};
    // No folder of the user's own: an installed program has nowhere to save (Save says so), any
    // other tries its own folder.
    if (!InstalledDataFolder(programFolder).empty())
        return {{}, besideProgram};
    return besideProgram;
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
