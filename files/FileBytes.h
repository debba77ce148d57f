#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace zef {

enum class FileRead {
    Done,     // `bytes` holds the whole file
    Missing,  // no file at that path
    Failed,   // something is there but could not be read (no permission, a folder, a FIFO, ...)
};

// Reads the whole file at `file` into `bytes` (left empty unless Done). Only a regular file is
// read: the file is opened without waiting, so a FIFO, a device or a socket of that name never
// blocks the caller and counts as Failed. Unless Done, `reason` (when given) receives the
// system's text for what went wrong, and `error` (when given) its error number: EISDIR for a
// folder, ENXIO for anything else that is not a regular file.
FileRead ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string* reason = nullptr,
                       std::error_code* error = nullptr);

// The text given for something that is there but is not a regular file.
inline constexpr const char* kNotARegularFileText = "Not a regular file";

}  // namespace zef
