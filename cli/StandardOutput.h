#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zef::cli {

// zef-calc's standard output, every write checked: a script that reads the results must never
// take a cut-off output (a full disk, a closed or unwritable handle) for a whole one. The first
// failure ends the writing and its reason is kept, for one line on standard error.
class StandardOutput {
public:
    explicit StandardOutput(std::FILE* file) : file_(file) {}

    // Writes `bytes`; false once a write has failed (then nothing more is written).
    bool Write(std::string_view bytes);

    // Flushes and closes the output, where a file system reports a failed write at the latest;
    // false when that or any write before failed.
    bool Close();

    bool Failed() const { return !reason_.empty(); }
    // Why the output could not be written, as the system words it; empty while it could.
    const std::string& Reason() const { return reason_; }

private:
    void Fail(int error);

    std::FILE* file_;
    std::string reason_;
};

}  // namespace zef::cli
