#pragma once

#include <filesystem>

#include "files/OwnedFile.h"

namespace zef {

// A new, empty file in the folder of `target`, to be written and then put in the target's place.
// Where the file system allows it the file has no name until it is put in place (O_TMPFILE), so
// a process killed while writing leaves nothing behind; elsewhere it is named
// ".<target name>.<process id>-<n>.tmp". The destructor closes it and removes it unless it was
// put in place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The open file (for writing), or -1 when it could not be created; then Error() says why.
    int Descriptor() const { return file_.IsOpen() ? file_.Get() : -1; }
    int Error() const { return error_; }

    // Closes the file and renames it over the target in one step: the target is then the new
    // file, or on failure (the system's error code returned) still the old one.
    int ReplaceTarget();

private:
    int LinkUnnamedFile();

    std::filesystem::path target_;
    std::filesystem::path name_;  // empty while the file has no name
    OwnedFile file_;
    int error_ = 0;
};

// Removes temporary files of this user that processes which no longer run left beside `target`
// (a process killed between creating its named temporary file and renaming it).
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& target);

}  // namespace zef
