#include "files/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "files/ReadFailure.h"

namespace zef {
namespace {

// Why the open file `fd` is not to be read as a file's content: 0 when it is, or the error
// number (ENXIO for anything but a folder or a regular file).
int NotReadableAsContent(int fd, struct stat& status)
{
    if (::fstat(fd, &status) != 0)
        return errno;
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    if (!S_ISREG(status.st_mode))
        return ENXIO;
    return 0;
}

// Appends everything `fd` holds to `bytes`; 0, or the system's error code.
int ReadAll(int fd, std::string& bytes)
{
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count == 0)
            return 0;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

}  // namespace

FileRead ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string* reason,
                       std::error_code* error)
{
    bytes.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int failure = errno;
        return TellReadFailure(failure == ENOENT ? FileRead::Missing : FileRead::Failed, failure, SystemText(failure),
                               reason, error);
    }
    struct stat status {};
    int failure = NotReadableAsContent(fd, status);
    const bool notRegular = failure == ENXIO;
    if (failure == 0) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        failure = ReadAll(fd, bytes);
    }
    ::close(fd);
    if (failure == 0)
        return FileRead::Done;
    bytes.clear();
    return TellReadFailure(FileRead::Failed, failure, notRegular ? kNotARegularFileText : SystemText(failure), reason,
                           error);
}

}  // namespace zef
