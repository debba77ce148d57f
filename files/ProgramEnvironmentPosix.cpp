/*
 * The POSIX side of the program's environment: arguments pass through as given, the streams need
 * no change, and the folder comes from /proc.
 */
#include <system_error>

#include "files/ProgramEnvironment.h"

namespace zef {

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void UseUtf8StandardStreams() {}

std::filesystem::path RunningProgramFolder(const char* argv0)
{
    std::error_code error;
    // Linux names the running program's file in this link, whatever name it was started by.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace zef
