#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "files/OwnedFile.h"

namespace zef {

// The system's half of ReadFileBytes (FileBytes.cpp), one for each system; each answers 0 or
// the error number of what went wrong.

// Opens `file` for reading without waiting (a FIFO waits for a writer otherwise); the file is
// not open when it fails, `failure` then says why.
OwnedFile OpenForReading(const std::filesystem::path& file, int& failure);

// Whether the open `file` is a file's content to read, and then its `size`: EISDIR for a folder,
// ENXIO for anything else that is not a regular file (a FIFO, a device, a socket, a console).
int CheckReadable(NativeFile file, std::uint64_t& size);

// Reads at most `size` bytes of `file` into `buffer`; `count` is 0 at the end of the file.
int ReadSome(NativeFile file, char* buffer, std::size_t size, std::size_t& count);

}  // namespace zef
