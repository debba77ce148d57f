/*
 * Tests for WriteFileAtomically and CanCreateFilesIn, each run in a fresh TempFolder. A successful
 * write must leave only the target, holding exactly the given bytes and the old file's permission
 * bits. A failed write, whether the path is unusable or a file-size limit cuts it short, must
 * report the system's reason through the error_code and leave every file as it was, with no
 * temporary file left over.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>
#include <system_error>

#include "TempFolder.h"
#include "params/AtomicFile.h"

namespace zef {
namespace {

using namespace std::string_literals;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(WriteFileAtomically, CreatesTheFileWithExactlyTheBytes) {
    const TempFolder folder;
    // The CR LF pairs, high bytes and embedded nul (kept by the s suffix) would each be altered by
    // text-mode or C-string handling.
    const std::string bytes = "[save]\r\n\xCA\xCF\xC4=92\r\n\0\x98"s;
    // Preset to a sentinel, because a successful write must leave the error untouched.
    std::error_code error = std::make_error_code(std::errc::interrupted);
    ASSERT_TRUE(WriteFileAtomically(folder / "zef.ft", bytes, &error));
    EXPECT_EQ(ReadBytes(folder / "zef.ft"), bytes);
    EXPECT_EQ(error, std::errc::interrupted);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
}

TEST(WriteFileAtomically, ReplacesAnOldFileAndKeepsItsPermissionBits) {
    const TempFolder folder;
    const auto target = folder / "zef.ft";
    WriteBytes(target, "old content that is longer than the new one");
    // The old file's mode is set first so the test can see the replacement carry it over.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadBytes(target), "new");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
}

TEST(WriteFileAtomically, WritesAnEmptyFile) {
    const TempFolder folder;
    WriteBytes(folder / "zef.ft", "old");
    ASSERT_TRUE(WriteFileAtomically(folder / "zef.ft", ""));
    EXPECT_EQ(ReadBytes(folder / "zef.ft"), "");
}

struct UnwritableCase {
    const char* name;
    const char* target;   // inside the test's folder
    const char* message;  // the system's text
};

// Places that even root cannot write to: the target is a folder, its parent is a regular file,
// its parent does not exist.
TEST(WriteFileAtomically, FailureLeavesEverythingAsItWasAndSaysWhy) {
    const UnwritableCase cases[] = {
        {"target is a folder", "zef.ft", "Is a directory"},
        {"parent is a regular file", "plain/zef.ft", "Not a directory"},
        {"parent is missing", "missing/zef.ft", "No such file or directory"},
    };
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        // Each case starts from the same folder, a directory zef.ft holding a file plus a regular
        // file named plain, and both must survive unchanged.
        std::filesystem::create_directory(folder / "zef.ft");
        WriteBytes(folder / "zef.ft" / "inside", "kept");
        WriteBytes(folder / "plain", "plain file");
        std::error_code error;
        EXPECT_FALSE(WriteFileAtomically(folder / c.target, "new", &error));
        EXPECT_EQ(error.message(), c.message);
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"plain", "zef.ft"}));
        EXPECT_EQ(ReadBytes(folder / "plain"), "plain file");
        EXPECT_EQ(ReadBytes(folder / "zef.ft" / "inside"), "kept");
    }
}

// The process may write no file beyond a few bytes, so the write stops half way, as when the
// disk fills up: the old file must stay whole and the half-written temporary file must go.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. SIGXFSZ is ignored first because exceeding RLIMIT_FSIZE
    // raises it and its default action ends the process; with the signal ignored, the write fails
    // with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, savedHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t savedHandler_{};
};

TEST(WriteFileAtomically, WriteStoppedHalfWayLeavesTheOldFileWhole) {
    const TempFolder folder;
    const auto target = folder / "zef.ft";
    WriteBytes(target, "[save]\r\nold=1\r\n");
    std::error_code error;
    {
        // Eight bytes let the temporary file be created but stop the 4096-byte write; the limit is
        // lifted at the end of the scope, before the checks.
        const FileSizeLimit limit(8);
        EXPECT_FALSE(WriteFileAtomically(target, std::string(4096, 'x'), &error));
    }
    EXPECT_EQ(error.message(), "File too large");
    EXPECT_EQ(ReadBytes(target), "[save]\r\nold=1\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
}

TEST(CanCreateFilesIn, TriesForRealAndLeavesNothingBehind) {
    const TempFolder folder;
    WriteBytes(folder / "plain", "x");
    EXPECT_TRUE(CanCreateFilesIn(folder.path()));
    EXPECT_FALSE(CanCreateFilesIn(folder / "plain"));
    EXPECT_FALSE(CanCreateFilesIn(folder / "missing"));
    EXPECT_FALSE(CanCreateFilesIn("/proc"));  // no one creates files there, root included
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plain"});
}

}  // namespace
}  // namespace zef
