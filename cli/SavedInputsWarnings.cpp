#include "cli/SavedInputsWarnings.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "cli/CliTexts.h"
#include "cli/ErrorLine.h"
#include "files/FileBytes.h"
#include "files/Utf8Path.h"
#include "params/UnreadableEncoding.h"

namespace zef::cli {
namespace {

std::string_view UnreadableEncodingText(UnreadableEncoding why)
{
    switch (why) {
    case UnreadableEncoding::BrokenUtf8:
        return Text(CliText::BrokenUtf8);
    case UnreadableEncoding::Utf16WithoutMark:
        return Text(CliText::Utf16WithoutMark);
    case UnreadableEncoding::Binary:
        break;
    }
    return Text(CliText::NotAText);
}

}  // namespace

std::vector<std::string> SavedInputsWarnings(const SavedInputsLocation& location)
{
    std::vector<std::string> warnings;
    for (const std::filesystem::path& file : {location.file, location.startingValues}) {
        // No file of the user's own (an installed program without a home): the starting values.
        if (file.empty())
            continue;
        std::string bytes;
        std::string reason;
        const FileRead read = ReadFileBytes(file, bytes, &reason);
        if (read == FileRead::Done) {
            if (const std::optional<UnreadableEncoding> why = UnreadableEncodingOf(bytes))
                warnings.push_back(
                    Line({Text(CliText::WarningPrefix), Quoted(PathText(file)), Text(CliText::EncodingCannotBeRead),
                          UnreadableEncodingText(*why), Text(CliText::CalculatingWithTheDefaults)}));
            break;
        }
        // A link to nowhere reads as no file, yet someone put it there.
        std::error_code error;
        if (read == FileRead::Failed || std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)))
            warnings.push_back(Line({Text(CliText::CannotReadSavedInputsFile), Quoted(PathText(file)), ": ", reason,
                                     Text(CliText::CalculatingWithoutIt)}));
        // Only a file that is not there gives way to the starting values.
        if (read == FileRead::Failed)
            break;
    }
    return warnings;
}

}  // namespace zef::cli
