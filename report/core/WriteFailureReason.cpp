/*
 * Turns an errno value into the phrase that failure messages show, and builds the full message
 * saying that a file could not be written.
 */
#include "report/core/WriteFailureReason.h"

#include <cerrno>
#include <optional>

#include "files/Utf8Path.h"

namespace zef {
namespace {

// The phrase of an error number that has one of its own.
std::optional<UserText> PhraseOf(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return UserText::NoWritePermission;
    // No space and an exceeded disk quota give the user the same phrase; EDQUOT is compiled only
    // where the platform defines it.
    case ENOSPC:
#ifdef EDQUOT  // disk quotas: not on Windows
    case EDQUOT:
#endif
        return UserText::NoDiskSpace;
    case EISDIR:
        return UserText::FolderOfThatName;
    case ENXIO:
        return UserText::NotARegularFile;
    case EROFS:
        return UserText::ReadOnlyFileSystem;
    case ENOENT:
    case ENOTDIR:
        return UserText::FolderNotFound;
    case EFBIG:
        return UserText::FileTooLarge;
    case EIO:
        return UserText::InputOutputError;
    case EILSEQ:
        return UserText::EncodingNotReadable;
    default:
        return std::nullopt;
    }
}

}  // namespace

std::string WriteFailureReason(int errorNumber)
{
    if (const std::optional<UserText> phrase = PhraseOf(errorNumber))
        return std::string(Text(*phrase));
    // A number without a phrase of its own follows the system-error prefix, so 0 gives that prefix
    // followed by "0".
    return std::string(Text(UserText::SystemErrorPrefix)) + std::to_string(errorNumber);
}

std::string WriteFailedMessage(UserText prefix, const std::filesystem::path& file, int errorNumber)
{
    // The path ends the first line with a colon, and the reason stands alone on the second.
    return std::string(Text(prefix)) + PathText(file) + ":\n" + WriteFailureReason(errorNumber);
}

}  // namespace zef
