#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace zef {

// Writes `bytes` as the whole content of the file `target`, so that the file holds either its
// old content or the new one, never a truncated or mixed file: the bytes go to a temporary file
// beside it, are flushed to the disk and the temporary file is renamed over the target.
//
// - A symbolic link is followed: the file it points to is written (atomically there), the link
//   stays. As the kernel does in a sticky folder that everyone may write (such as /tmp), a link
//   there that belongs neither to this user nor to the folder's owner is not followed (EACCES),
//   wherever it stands in the path: a link to a folder in the middle of it too.
// - An existing file is replaced only where this user could also have written it in place: a
//   read-only file stays as it is and the write fails. The new file keeps the old one's
//   permission bits, owner and group.
// - Where the new file cannot take the old one's place with its owner and group (a folder this
//   user may not create files in, or a file of another account that this user may write), the
//   file is written in place, under an exclusive lock, as any program writing it would.
// - Anything but a regular file (a folder, a FIFO, a device, a socket) is not written, and
//   nothing waits on it.
// On failure the target is left untouched, no temporary file is left, false is returned and,
// when `error` is given, it receives the system's error number for the failure: EISDIR for a
// folder, and for the other special files ENXIO, the system's own answer to a write that may not
// wait on a FIFO or a socket.
// On Windows the temporary file is flushed (FlushFileBuffers) and moved over the target with
// write-through; there a read-only file (its attribute) is not replaced, a device name (NUL, CON)
// gives ENXIO, and links are not looked into: the system's own rules for them apply.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::error_code* error = nullptr);

// Whether WriteFileAtomically may write `target`, asked without writing it: its links may be
// followed, and they lead to a regular file that this user may write, or to no file in a folder
// where this user can create files. A full disk is not foreseen.
bool CanWriteFile(const std::filesystem::path& target);

// Whether a file could be created in `folder`: tried for real (a file is created there and
// removed again), since permission bits alone do not tell it.
bool CanCreateFilesIn(const std::filesystem::path& folder);

}  // namespace zef
