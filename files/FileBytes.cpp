#include "files/FileBytes.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "files/FileBytesSystem.h"

namespace zef {
namespace {

// Tells the caller of ReadFileBytes why a read failed with the error number `failure`: `reason`
// (when given) receives `text`, `error` (when given) the error number.
FileRead TellReadFailure(FileRead outcome, int failure, std::string text, std::string* reason, std::error_code* error)
{
    if (reason)
        *reason = std::move(text);
    if (error)
        *error = std::error_code(failure, std::generic_category());
    return outcome;
}

std::string SystemText(int failure) { return std::generic_category().message(failure); }

// Appends everything `file` holds to `bytes`; 0, or the error number.
int ReadAll(NativeFile file, std::string& bytes)
{
    char chunk[65536];
    for (;;) {
        std::size_t count = 0;
        if (const int failure = ReadSome(file, chunk, sizeof chunk, count))
            return failure;
        if (count == 0)
            return 0;
        bytes.append(chunk, count);
    }
}

}  // namespace

FileRead ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string* reason,
                       std::error_code* error)
{
    bytes.clear();
    int failure = 0;
    const OwnedFile opened = OpenForReading(file, failure);
    if (!opened.IsOpen()) {
        return TellReadFailure(failure == ENOENT ? FileRead::Missing : FileRead::Failed, failure, SystemText(failure),
                               reason, error);
    }
    std::uint64_t size = 0;
    failure = CheckReadable(opened.Get(), size);
    const bool notRegular = failure == ENXIO;
    if (failure == 0) {
        bytes.reserve(static_cast<std::size_t>(size));
        failure = ReadAll(opened.Get(), bytes);
    }
    // The file is closed as `opened` goes: a failed close of a file that was only read changes
    // nothing of what was read.
    if (failure == 0)
        return FileRead::Done;
    bytes.clear();
    return TellReadFailure(FileRead::Failed, failure, notRegular ? kNotARegularFileText : SystemText(failure), reason,
                           error);
}

}  // namespace zef
