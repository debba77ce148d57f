/*
 * Provides the POSIX steps that ReadFileBytes calls in order: open the file, check that it is a
 * regular file and get its size, then read it chunk by chunk.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/FileBytesSystem.h"

namespace zef {

OwnedFile OpenForReading(const std::filesystem::path& file, int& failure)
{
    // With O_NONBLOCK, opening a FIFO does not wait for a writer. With O_NOCTTY, a terminal never
    // becomes the controlling terminal.
    OwnedFile opened(Calls().Open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.IsOpen())
        failure = errno;
    return opened;
}

int CheckReadable(NativeFile file, std::uint64_t& size)
{
    struct stat status {};
    if (Calls().Fstat(file, &status) != 0)
        return errno;
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    // FIFOs, devices and sockets get ENXIO, which ReadFileBytes reports with its
    // not-a-regular-file text.
    if (!S_ISREG(status.st_mode))
        return ENXIO;
    size = static_cast<std::uint64_t>(status.st_size);
    return 0;
}

int ReadSome(NativeFile file, char* buffer, std::size_t size, std::size_t& count)
{
    // A read interrupted by a signal is retried; a count of 0 marks the end of the file.
    for (;;) {
        const ssize_t read = Calls().Read(file, buffer, size);
        if (read >= 0) {
            count = static_cast<std::size_t>(read);
            return 0;
        }
        if (errno != EINTR)
            return errno;
    }
}

}  // namespace zef
