#include "params/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zef {
namespace {

std::string SystemText(int error) { return std::generic_category().message(error); }

// Why the open file `fd` is not to be read as a file's content; empty when it is.
std::string NotReadableAsContent(int fd, struct stat& status)
{
    if (::fstat(fd, &status) != 0)
        return SystemText(errno);
    if (S_ISDIR(status.st_mode))
        return SystemText(EISDIR);
    if (!S_ISREG(status.st_mode))
        return kNotARegularFileText;
    return {};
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

FileRead ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string* reason)
{
    bytes.clear();
    std::string why;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (reason)
            *reason = SystemText(error);
        return error == ENOENT ? FileRead::Missing : FileRead::Failed;
    }
    struct stat status {};
    why = NotReadableAsContent(fd, status);
    if (why.empty()) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        if (const int error = ReadAll(fd, bytes))
            why = SystemText(error);
    }
    ::close(fd);
    if (why.empty())
        return FileRead::Done;
    bytes.clear();
    if (reason)
        *reason = std::move(why);
    return FileRead::Failed;
}

}  // namespace zef
