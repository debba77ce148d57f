#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace zef {

// Writes `bytes` to a temporary file beside `target`, flushes it to the disk and renames it over
// `target`, so that the target holds either its old content or the new one, never a truncated or
// mixed file. Where the target exists, the new file keeps its permission bits. On any failure the
// temporary file is removed, the target is left untouched, false is returned and, when `error`
// is given, it receives the system's error number for the failure.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::error_code* error = nullptr);

// Whether WriteFileAtomically could create its temporary file in `folder`: tried for real (a
// file is created there and removed again), since permission bits alone do not tell it.
bool CanCreateFilesIn(const std::filesystem::path& folder);

}  // namespace zef
