// Each system call of a write or a read made to fail in turn, and on POSIX the process killed at
// each call in turn: whatever call fails, the file is the old one or the new one, whole, no
// temporary file is left, and a failed write or read says why.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "files/AtomicFile.h"
#include "files/FileBytes.h"
#include "files/SystemCalls.h"
#include "tests/support/FailingSystemCalls.h"
#include "tests/support/TempFolder.h"
#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif

namespace zef {
namespace {

using test::FailingSystemCalls;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

const std::string kOld = "[save]\r\nold=1\r\n";
// Long enough to take several writes of a few bytes each.
const std::string kNew = "[save]\r\n\xCA\xCF\xC4=95\r\nnew=2\r\n";

// How a write is set up: what is there before, and how the system takes the bytes.
struct Scenario {
    const char* name;
    bool oldFile;              // zef.ft is there with kOld
    std::size_t writeSize;     // bytes the system takes per write
    bool throughLink = false;  // zef.ft is a link to data/real.ft, where the file is
    bool noUnnamedFiles = false;
};

const Scenario kScenarios[] = {
    {"a new file", false, 1 << 20},
    {"an old file replaced", true, 1 << 20},
    {"an old file replaced a few bytes at a time", true, 7},
#ifndef _WIN32
    {"an old file replaced through a link", true, 1 << 20, true},
    {"an old file replaced where no file can be without a name", true, 7, false, true},
#endif
};

// The test's folder set up as the scenario says.
class Place {
public:
    explicit Place(const Scenario& scenario) : scenario_(scenario)
    {
        if (scenario.throughLink) {
            std::filesystem::create_directory(folder_ / "data");
            std::filesystem::create_symlink("data/real.ft", Target());
        }
        if (scenario.oldFile)
            WriteBytes(File(), kOld);
    }

    std::filesystem::path Target() const { return folder_ / "zef.ft"; }
    // Where the bytes are.
    std::filesystem::path File() const { return scenario_.throughLink ? folder_ / "data" / "real.ft" : Target(); }

    void Prepare(FailingSystemCalls& calls) const
    {
        calls.writeSize = scenario_.writeSize;
#ifndef _WIN32
        calls.noUnnamedFiles = scenario_.noUnnamedFiles;
#endif
    }

    // The file holds `bytes` (none: there is no file), and nothing else is there.
    void ExpectHolds(const std::string* bytes) const
    {
        const bool there = std::filesystem::exists(File());
        EXPECT_EQ(there, bytes != nullptr);
        if (bytes && there) {
            EXPECT_EQ(ReadBytes(File()), *bytes);
        }
        if (scenario_.throughLink) {
            EXPECT_TRUE(std::filesystem::is_symlink(Target())) << "the link stays a link";
            EXPECT_EQ(TempFolder::EntriesOf(folder_ / "data"), Names(there, "real.ft"));
            EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"data", "zef.ft"}));
        } else {
            EXPECT_EQ(folder_.Entries(), Names(there, "zef.ft"));
        }
    }

private:
    static std::vector<std::string> Names(bool there, const char* name)
    {
        return there ? std::vector<std::string>{name} : std::vector<std::string>{};
    }

    const Scenario& scenario_;
    TempFolder folder_;
};

#ifdef _WIN32
constexpr const char* kCommit = "MoveFileExW";
constexpr const char* kFlush = "FlushFileBuffers";
#else
constexpr const char* kCommit = "rename";
constexpr const char* kFlush = "fsync";

std::size_t OpenDescriptors()
{
    const auto fds = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}
#endif

// The calls of a write that succeeds, in order.
std::vector<std::string> CallsOfAWrite(const Scenario& scenario)
{
    const Place place(scenario);
    FailingSystemCalls calls;
    place.Prepare(calls);
    {
        const ScopedSystemCalls scope(calls);
        EXPECT_TRUE(WriteFileAtomically(place.Target(), kNew));
    }
    place.ExpectHolds(&kNew);
    return calls.calls;
}

// A failure up to the rename that puts the new file in place fails the write, and leaves the old
// file; a failure after it (making the rename itself last) leaves the write done. The one call
// before it whose failure is no failure of the write is the look for unnamed files' support,
// which only turns the write to a named temporary file.
TEST(FileFaults, EachFailedCallOfAWriteLeavesTheOldOrTheNewFileWholeAndNothingElse)
{
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        const std::vector<std::string> sequence = CallsOfAWrite(scenario);
        const auto commit = std::find(sequence.rbegin(), sequence.rend(), kCommit);
        ASSERT_NE(commit, sequence.rend()) << "a write ends with a rename";
        const std::size_t committed = static_cast<std::size_t>(sequence.rend() - commit);  // counted from 1
        EXPECT_NE(std::find(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(committed - 1), kFlush),
                  sequence.begin() + static_cast<std::ptrdiff_t>(committed - 1))
            << "the new file's bytes reach the disk before it takes the old one's place";
        if (scenario.writeSize < kNew.size()) {
            EXPECT_GT(std::count(sequence.begin(), sequence.end(), FailingSystemCalls::kWrite), 1)
                << "the bytes take several writes";
        }
        for (std::size_t n = 1; n <= sequence.size(); ++n) {
            SCOPED_TRACE("call " + std::to_string(n) + ", " + sequence[n - 1]);
            const Place place(scenario);
            FailingSystemCalls calls;
            place.Prepare(calls);
            calls.failAt = n;
#ifndef _WIN32
            const std::size_t descriptors = OpenDescriptors();
#endif
            std::error_code error;
            bool written = false;
            {
                const ScopedSystemCalls scope(calls);
                written = WriteFileAtomically(place.Target(), kNew, &error);
            }
            ASSERT_TRUE(calls.Failed()) << "the same calls come in the same order";
            const bool survivable = n > committed || sequence[n - 1] == "access";
            EXPECT_EQ(written, survivable);
            if (!written) {
                EXPECT_EQ(error.value(), EIO) << error.message();
            }
            place.ExpectHolds(written ? &kNew : scenario.oldFile ? &kOld : nullptr);
#ifndef _WIN32
            EXPECT_EQ(OpenDescriptors(), descriptors);
#endif
        }
    }
}

#ifndef _WIN32
// A file this user may write in a folder that takes no new files from this user is written in
// place: a failure at any of its calls, the closing of the file included, fails the write and
// says why, and leaves no file beside it. (The look for unnamed files' support, as above, only
// chooses how the temporary file is made.)
TEST(FileFaults, EachFailedCallOfAWriteInPlaceFailsTheWriteAndSaysWhy)
{
    const test::TempFolder folder;
    const auto target = folder / "zef.ft";
    const auto writeInPlace = [&](FailingSystemCalls& calls, std::error_code* error) {
        WriteBytes(target, kOld);
        calls.noNewFiles = true;
        const ScopedSystemCalls scope(calls);
        return WriteFileAtomically(target, kNew, error);
    };
    FailingSystemCalls counting;
    ASSERT_TRUE(writeInPlace(counting, nullptr));
    ASSERT_EQ(ReadBytes(target), kNew);
    const std::vector<std::string> sequence = counting.calls;
    ASSERT_EQ(sequence.back(), "close");
    for (std::size_t n = 1; n <= sequence.size(); ++n) {
        SCOPED_TRACE("call " + std::to_string(n) + ", " + sequence[n - 1]);
        FailingSystemCalls calls;
        calls.failAt = n;
        const std::size_t descriptors = OpenDescriptors();
        std::error_code error;
        const bool written = writeInPlace(calls, &error);
        ASSERT_TRUE(calls.Failed());
        EXPECT_EQ(written, sequence[n - 1] == "access");
        EXPECT_EQ(error.value(), written ? 0 : EIO) << error.message();
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }
}
#endif

// A read that fails at any call reads nothing and says why; only the closing of a file already
// read changes nothing.
TEST(FileFaults, EachFailedCallOfAReadReadsNothingAndSaysWhy)
{
    const TempFolder folder;
    const std::string content = kOld + std::string(100000, 'x');  // more than one read's chunk
    WriteBytes(folder / "zef.ft", content);
    FailingSystemCalls counting;
    std::string bytes;
    {
        const ScopedSystemCalls scope(counting);
        ASSERT_EQ(ReadFileBytes(folder / "zef.ft", bytes), FileRead::Done);
    }
    ASSERT_EQ(bytes, content);
    const std::vector<std::string> sequence = counting.calls;
    for (std::size_t n = 1; n <= sequence.size(); ++n) {
        SCOPED_TRACE("call " + std::to_string(n) + ", " + sequence[n - 1]);
        FailingSystemCalls calls;
        calls.failAt = n;
        std::string reason;
        std::error_code error;
        FileRead read = FileRead::Missing;
        {
            const ScopedSystemCalls scope(calls);
            read = ReadFileBytes(folder / "zef.ft", bytes, &reason, &error);
        }
        ASSERT_TRUE(calls.Failed());
        if (n == sequence.size()) {
            EXPECT_EQ(read, FileRead::Done);
            EXPECT_EQ(bytes, content);
            continue;
        }
        EXPECT_EQ(read, FileRead::Failed);
        EXPECT_EQ(bytes, "");
        EXPECT_EQ(error.value(), EIO);
        EXPECT_EQ(reason, std::generic_category().message(EIO));
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
}

#ifndef _WIN32
// A save killed at any of its calls leaves the old or the new file, and whatever temporary file
// it leaves is removed by the next save.
TEST(FileFaults, AWriteKilledAtEachCallLeavesTheOldOrTheNewFile)
{
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        const std::size_t count = CallsOfAWrite(scenario).size();
        for (std::size_t n = 1; n <= count; ++n) {
            SCOPED_TRACE("killed at call " + std::to_string(n));
            const Place place(scenario);
            const test::ChildEnd end = test::RunInChild([&] {
                FailingSystemCalls calls;
                place.Prepare(calls);
                calls.killAt = n;
                const ScopedSystemCalls scope(calls);
                WriteFileAtomically(place.Target(), kNew);
                return 0;
            });
            EXPECT_EQ(end.signal, SIGKILL);
            const std::string now = ReadBytes(place.File());
            const bool old = scenario.oldFile ? now == kOld : !std::filesystem::exists(place.File());
            EXPECT_TRUE(old || now == kNew) << now;
            const std::string next = "[save]\r\nnext=3\r\n";
            ASSERT_TRUE(WriteFileAtomically(place.Target(), next));
            place.ExpectHolds(&next);
        }
    }
}
#endif

}  // namespace
}  // namespace zef
