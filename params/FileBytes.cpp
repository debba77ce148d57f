#include "params/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zef {

FileRead ReadFileBytes(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Failed;

    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (ok) bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[65536];
    while (ok) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count == 0) break;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0)
            ok = false;
        else
            bytes.append(chunk, static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (!ok) bytes.clear();
    return ok ? FileRead::Done : FileRead::Failed;
}

}  // namespace zef
