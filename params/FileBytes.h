#pragma once

#include <filesystem>
#include <string>

namespace zef {

enum class FileRead {
    Done,     // `bytes` holds the whole file
    Missing,  // no file at that path
    Failed,   // something is there but could not be read (a folder, no permission, ...)
};

// Reads the whole file at `file` into `bytes` (left empty unless Done).
FileRead ReadFileBytes(const std::filesystem::path& file, std::string& bytes);

}  // namespace zef
