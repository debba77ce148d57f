/*
 * Wraps a FILE so that each write, the final flush and the close are checked, keeping only the
 * first failure's reason.
 */
#include "cli/StandardOutput.h"

#include <cerrno>
#include <system_error>

namespace zef::cli {

void StandardOutput::Fail(int error)
{
    if (reason_.empty())
        reason_ = error != 0 ? std::generic_category().message(error) : std::string("write failed");
}

bool StandardOutput::Write(std::string_view bytes)
{
    if (Failed())
        return false;
    // errno is cleared first, so an earlier value is not taken as this write's reason.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        Fail(errno);
    return !Failed();
}

bool StandardOutput::Close()
{
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_))
        Fail(errno);
    errno = 0;
    if (std::fclose(file_) != 0)
        Fail(errno);
    return !Failed();
}

}  // namespace zef::cli
