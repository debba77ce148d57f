/*
 * Tests WriteFileAtomically, CanWriteFile and CanCreateFilesIn on a POSIX system, each in its own
 * TempFolder whose sorted Entries() shows any temporary or stray file left behind. The tests cover
 * creating and replacing files byte for byte, and keeping permission bits, owner and group. They
 * also cover failures that change nothing and report the system's error, writes cut short by a
 * file size limit, and link chains up to the system's limit. Further cases are the sticky-folder
 * rule for planted links, special files, descriptor leaks and removal of temporary files left by
 * dead processes. Writes that must act as another account, or might block, run in a child through
 * RunInChild, and tests skip where the account switch is impossible.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstring>
#include <iterator>
#include <string>
#include <system_error>

#include "files/AtomicFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

using namespace std::string_literals;
using test::Account;
using test::kNobody;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Uses lstat, so a symbolic link reports itself, not its target, which lets tests check that links
// stay links. A failed call returns the zeroed status.
struct stat StatusOf(const std::filesystem::path& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

TEST(WriteFileAtomically, CreatesTheFileWithExactlyTheBytes)
{
    const TempFolder folder;
    // CR LF pairs, a NUL in the middle and high bytes make any text-mode translation or C-string
    // truncation show as a mismatch. The s suffix keeps the NUL.
    const std::string bytes = "[save]\r\n\xCA\xCF\xC4=92\r\n\0\x98"s;
    // Starts non-zero so the test can see that a successful write leaves the out-parameter as it
    // was.
    std::error_code error = std::make_error_code(std::errc::interrupted);
    ASSERT_TRUE(WriteFileAtomically(folder / "zef.ft", bytes, &error));
    EXPECT_EQ(ReadBytes(folder / "zef.ft"), bytes);
    EXPECT_EQ(error, std::errc::interrupted);
    // Only the target remains, so no temporary file outlives a successful write.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
}

// The set-user-id, set-group-id and sticky bits are permission bits too.
TEST(WriteFileAtomically, ReplacesAnOldFileAndKeepsItsPermissionBits)
{
    // 07640 is 0640 plus set-user-id, set-group-id and sticky, and st_mode & 07777 must give back
    // exactly the mode set.
    for (const mode_t mode : {0640, 07640}) {
        SCOPED_TRACE(mode);
        const TempFolder folder;
        const auto target = folder / "zef.ft";
        // The old content is longer than the new, so a write that reused the file without
        // truncating would leave its tail.
        WriteBytes(target, "old content that is longer than the new one");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(WriteFileAtomically(target, "new"));
        EXPECT_EQ(ReadBytes(target), "new");
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
    }
}

TEST(WriteFileAtomically, WritesAnEmptyFile)
{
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
TEST(WriteFileAtomically, FailureLeavesEverythingAsItWasAndSaysWhy)
{
    const UnwritableCase cases[] = {
        {"target is a folder", "zef.ft", "Is a directory"},
        {"parent is a regular file", "plain/zef.ft", "Not a directory"},
        {"parent is missing", "missing/zef.ft", "No such file or directory"},
    };
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        // The same layout is built for every case: zef.ft is a folder with a file inside, plain is
        // a regular file and missing does not exist, so each target meets one of them.
        std::filesystem::create_directory(folder / "zef.ft");
        WriteBytes(folder / "zef.ft" / "inside", "kept");
        WriteBytes(folder / "plain", "plain file");
        std::error_code error;
        EXPECT_FALSE(WriteFileAtomically(folder / c.target, "new", &error));
        EXPECT_EQ(error.message(), c.message);
        // Nothing is added or removed, a temporary file beside the target included.
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"plain", "zef.ft"}));
        EXPECT_EQ(ReadBytes(folder / "plain"), "plain file");
        EXPECT_EQ(ReadBytes(folder / "zef.ft" / "inside"), "kept");
    }
}

// The process may write no file beyond a few bytes, so the write stops half way, as when the
// disk fills up: the old file must stay whole and the half-written temporary file must go.
class FileSizeLimit {
public:
    // Lowers only the soft limit, after saving it and the SIGXFSZ handler. Ignoring SIGXFSZ
    // matters: a write past the limit would otherwise kill the process, while ignored it fails
    // with EFBIG, the "File too large" the test expects.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the limit before the handler, so SIGXFSZ stays ignored while the limit can still be
    // hit.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, savedHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t savedHandler_{};
};

TEST(WriteFileAtomically, WriteStoppedHalfWayLeavesTheOldFileWhole)
{
    const TempFolder folder;
    const auto target = folder / "zef.ft";
    WriteBytes(target, "[save]\r\nold=1\r\n");
    std::error_code error;
    {
        // The block ends the limit before the checks below, so only the write is limited.
        const FileSizeLimit limit(8);
        // 4096 bytes against a limit of 8, so the temporary file gets a few bytes before the write
        // fails.
        EXPECT_FALSE(WriteFileAtomically(target, std::string(4096, 'x'), &error));
    }
    EXPECT_EQ(error.message(), "File too large");
    EXPECT_EQ(ReadBytes(target), "[save]\r\nold=1\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
}

TEST(WriteFileAtomically, SymbolicLinkIsFollowedAndStaysALink)
{
    const TempFolder folder;
    std::filesystem::create_directories(folder / "data");
    WriteBytes(folder / "data" / "real.ft", "old");
    // zef.ft points into data, link-to-link.ft reaches real.ft in two hops, and dangling.ft names
    // a file not yet there, which the write must create at the link's target.
    std::filesystem::create_symlink("data/real.ft", folder / "zef.ft");
    std::filesystem::create_symlink("zef.ft", folder / "link-to-link.ft");
    std::filesystem::create_symlink("data/later.ft", folder / "dangling.ft");

    ASSERT_TRUE(WriteFileAtomically(folder / "link-to-link.ft", "new"));
    ASSERT_TRUE(WriteFileAtomically(folder / "dangling.ft", "created"));

    EXPECT_EQ(ReadBytes(folder / "data" / "real.ft"), "new");
    EXPECT_EQ(ReadBytes(folder / "data" / "later.ft"), "created");
    // Every link still is one, so the files behind them were written, not the links.
    for (const char* link : {"zef.ft", "link-to-link.ft", "dangling.ft"}) {
        SCOPED_TRACE(link);
        EXPECT_TRUE(S_ISLNK(StatusOf(folder / link).st_mode));
    }
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"dangling.ft", "data", "link-to-link.ft", "zef.ft"}));
    EXPECT_EQ(TempFolder::EntriesOf(folder / "data"), (std::vector<std::string>{"later.ft", "real.ft"}));

    // A link to itself never resolves, so the write must fail with the system's ELOOP.
    std::filesystem::create_symlink("loop.ft", folder / "loop.ft");
    std::error_code error;
    EXPECT_FALSE(WriteFileAtomically(folder / "loop.ft", "x", &error));
    EXPECT_EQ(error.value(), ELOOP);
}

// The system follows a chain of at most 40 links: a chain that long is written through, and one
// link more fails as the system fails it.
TEST(WriteFileAtomically, FollowsAsManyLinksAsTheSystemDoes)
{
    const TempFolder folder;
    WriteBytes(folder / "zef.ft", "old");
    // link-0 -> link-1 -> ... -> link-40 -> zef.ft: from link-1 on 40 links, from link-0 41.
    const auto link = [&](int n) { return folder / ("link-" + std::to_string(n)); };
    // Built from the far end, with link-40 pointing at zef.ft and each lower link at the next.
    for (int n = 40; n >= 0; --n)
        std::filesystem::create_symlink(n == 40 ? "zef.ft" : "link-" + std::to_string(n + 1), link(n));

    // The system's own limit is checked first with open, so the counts of 40 and 41 hold on this
    // kernel before WriteFileAtomically is held to them.
    const int fd = ::open(link(1).c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << "the system follows 40 links";
    ::close(fd);
    EXPECT_EQ(::open(link(0).c_str(), O_RDONLY | O_CLOEXEC), -1);
    EXPECT_EQ(errno, ELOOP) << "the system refuses 41";

    EXPECT_TRUE(WriteFileAtomically(link(1), "new"));
    EXPECT_EQ(ReadBytes(folder / "zef.ft"), "new");
    std::error_code error;
    EXPECT_FALSE(WriteFileAtomically(link(0), "newer", &error));
    EXPECT_EQ(error.value(), ELOOP);
    // The failed write through 41 links leaves the content of the earlier one.
    EXPECT_EQ(ReadBytes(folder / "zef.ft"), "new");
    for (int n = 0; n <= 40; ++n)
        EXPECT_TRUE(S_ISLNK(StatusOf(link(n)).st_mode)) << n;
}

// The kernel's rule for links in shared folders, kept by the program's own link following: in a
// sticky folder that everyone may write, a link that belongs neither to the writer nor to the
// folder's owner is not followed, so another account cannot plant "r.doc -> /root/secret" there.
TEST(WriteFileAtomically, LinkPlantedInASharedFolderByAnotherAccountIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another account";
    // Only the first row is refused, since it alone has the sticky bit, write for all, and a link
    // owner that is neither the writer nor the folder's owner. Each other row drops one of these.
    const struct {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"another account's link in a sticky folder all may write", 01777, 0, kNobody, false},
        {"the writer's own link there", 01777, 0, 0, true},
        {"the folder owner's link there", 01777, kNobody, kNobody, true},
        {"another account's link in a folder all may write, not sticky", 0777, 0, kNobody, true},
        {"another account's link in a sticky folder only its owner may write", 01755, 0, kNobody, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto secret = folder / "secret";
        WriteBytes(secret, "secret");
        ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
        const auto shared = folder / "shared";
        std::filesystem::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        test::GiveTo(shared, c.folderOwner);
        std::filesystem::create_symlink(secret, shared / "r.doc");
        test::GiveTo(shared / "r.doc", c.linkOwner);
        // A link of the writer's own elsewhere leads there too: the rule holds at every hop.
        std::filesystem::create_symlink(shared / "r.doc", folder / "mine.doc");

        // Each case is tried directly and through the writer's own link, and the secret is reset
        // after each try so both start alike.
        for (const char* through : {"shared/r.doc", "mine.doc"}) {
            SCOPED_TRACE(through);
            std::error_code error;
            EXPECT_EQ(WriteFileAtomically(folder / through, "overwritten", &error), c.followed);
            // A refused write reports EACCES, and a followed one leaves the error at zero.
            EXPECT_EQ(error.value(), c.followed ? 0 : EACCES);
            EXPECT_EQ(ReadBytes(secret), c.followed ? "overwritten" : "secret");
            WriteBytes(secret, "secret");
        }
        // The link itself is never replaced, so its owner stays and the shared folder holds only
        // it.
        EXPECT_EQ(StatusOf(shared / "r.doc").st_uid, c.linkOwner);
        EXPECT_EQ(TempFolder::EntriesOf(shared), std::vector<std::string>{"r.doc"});
    }
}

// How many descriptors this process has open.
std::size_t OpenDescriptors()
{
    // Counts the entries of /proc/self/fd, so it works only where that listing exists.
    const auto fds = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

// Writes that succeed and writes that fail, each way a write can take, leave no descriptor open.
TEST(WriteFileAtomically, LeavesNoDescriptorOpen)
{
    const TempFolder folder;
    std::filesystem::create_directory(folder / "folder");
    WriteBytes(folder / "plain", "plain file");
    const std::size_t before = OpenDescriptors();
    // Twenty rounds through creating, replacing, both failures, a write cut by the size limit and
    // CanWriteFile, so a leak of one descriptor per call shows as a difference of twenty or more.
    for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(WriteFileAtomically(folder / ("new-" + std::to_string(round)), "created"));
        EXPECT_TRUE(WriteFileAtomically(folder / "zef.ft", "replaced " + std::to_string(round)));
        EXPECT_FALSE(WriteFileAtomically(folder / "folder", "x"));
        EXPECT_FALSE(WriteFileAtomically(folder / "plain" / "zef.ft", "x"));
        {
            const FileSizeLimit limit(8);
            EXPECT_FALSE(WriteFileAtomically(folder / "zef.ft", std::string(4096, 'x')));
        }
        EXPECT_TRUE(CanWriteFile(folder / "zef.ft"));
    }
    EXPECT_EQ(OpenDescriptors(), before);

    // A file written in place: the account's own file in a folder it may not create files in.
    if (!test::CanActAsNobody())
        GTEST_SKIP() << test::kNeedsNobody;
    WriteBytes(folder / "own.ft", "old");
    test::GiveTo(folder / "own.ft", kNobody);
    // The in-place write runs as nobody in a child, which compares its own counts before and
    // after. Exit code 2 or 3 tells the two failures apart.
    const test::ChildEnd end = test::RunInChild(
        [&] {
            const std::size_t childBefore = OpenDescriptors();
            for (int round = 0; round < 20; ++round) {
                if (!WriteFileAtomically(folder / "own.ft", "in place " + std::to_string(round)))
                    return 2;
            }
            return OpenDescriptors() == childBefore ? 0 : 3;
        },
        Account::Nobody);
    EXPECT_EQ(end.exitCode, 0) << "2: not written, 3: descriptors left open";
    // The last round's text shows that every round was written.
    EXPECT_EQ(ReadBytes(folder / "own.ft"), "in place 19");
}

// A FIFO, a socket, a device or a folder in the file's place is never written, replaced or
// waited on.
TEST(WriteFileAtomically, SpecialFileIsLeftAsItIs)
{
    const TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0666), 0);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder / "socket").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // device is a link to /dev/null, so stat below reports the character device behind it.
    std::filesystem::create_symlink("/dev/null", folder / "device");
    std::filesystem::create_directory(folder / "folder");

    const struct {
        const char* name;
        mode_t type;
        int error;
    } cases[] = {
        {"fifo", S_IFIFO, ENXIO},
        {"socket", S_IFSOCK, ENXIO},
        {"device", S_IFCHR, ENXIO},
        {"folder", S_IFDIR, EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each write runs in a child, so one that blocks, as opening a FIFO for writing with no
        // reader does, shows as hung and does not stop the test run.
        const test::ChildEnd end = test::RunInChild([&] {
            std::error_code error;
            if (WriteFileAtomically(folder / c.name, "new", &error))
                return 1;
            if (error.value() == c.error)
                return 0;
            std::fprintf(stderr, "reason: %s\n", error.message().c_str());
            return 2;
        });
        EXPECT_FALSE(end.hung);
        if (end.hung)
            continue;
        EXPECT_EQ(end.exitCode, 0) << "1: written, 2: another reason";
        struct stat status {};
        // stat follows the device link, and each place must still be of its own kind after the
        // write.
        const int statResult = ::stat((folder / c.name).c_str(), &status);
        EXPECT_EQ(statResult, 0);
        if (statResult != 0)
            continue;
        EXPECT_EQ(status.st_mode & S_IFMT, c.type);
    }
    ::close(listening);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"device", "fifo", "folder", "socket"}));
}

// Who may replace what: a file is replaced only where the writer could have written it in place,
// and keeps its permission bits, owner and group; a writable file in a folder the writer may not
// create files in is written in place.
TEST(WriteFileAtomically, ReplacesOnlyWhatTheWriterCouldWriteAndKeepsItsOwner)
{
    if (!test::CanActAsNobody())
        GTEST_SKIP() << test::kNeedsNobody;
    const struct {
        const char* name;
        Account writer;
        uid_t folderOwner;
        uid_t fileOwner;
        gid_t fileGroup;
        mode_t fileMode;
        bool written;
    } cases[] = {
        {"read-only file of the writer", Account::Nobody, kNobody, kNobody, kNobody, 0444, false},
        {"file of another account, writable by all", Account::Nobody, kNobody, 0, 0, 0666, true},
        {"own file in a folder of another account", Account::Nobody, 0, kNobody, kNobody, 0640, true},
        {"read-only file in a folder of another account", Account::Nobody, 0, kNobody, kNobody, 0440, false},
        {"root replaces another account's file", Account::Same, kNobody, kNobody, kNobody, 0604, true},
        {"root replaces a file of one account and another's group", Account::Same, kNobody, kNobody, 0, 0604, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto target = folder / "zef.ft";
        WriteBytes(target, "old content");
        if (::chmod(target.c_str(), c.fileMode) != 0) {
            ADD_FAILURE() << "cannot set the file's mode";
            continue;
        }
        // lchown sets owner and group apart, so the last row checks that a replaced file gets back
        // both even where they differ.
        ASSERT_EQ(::lchown(target.c_str(), c.fileOwner, c.fileGroup), 0);
        // The folder is given away only after the file is set up. Where it belongs to another
        // account the writer cannot create a temporary file there, so a written file was written
        // in place.
        test::GiveTo(folder.path(), c.folderOwner);

        const test::ChildEnd end =
            test::RunInChild([&] { return WriteFileAtomically(target, "new") ? 0 : 1; }, c.writer);
        // A failed account switch is reported and the row skipped, not read as a refused write.
        EXPECT_NE(end.exitCode, test::kCouldNotSwitchAccount);
        if (end.exitCode == test::kCouldNotSwitchAccount)
            continue;
        EXPECT_EQ(end.exitCode, c.written ? 0 : 1);
        EXPECT_EQ(ReadBytes(target), c.written ? "new" : "old content");
        const struct stat status = StatusOf(target);
        // Mode, owner and group must match the old file's whether or not it was written.
        EXPECT_EQ(status.st_mode & 07777, c.fileMode);
        EXPECT_EQ(status.st_uid, c.fileOwner);
        EXPECT_EQ(status.st_gid, c.fileGroup);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
    }
}

TEST(WriteFileAtomically, RemovesTemporaryFilesOfProcessesThatAreGone)
{
    const TempFolder folder;
    // A child that has exited gives a process id known to be gone. It is waited for first, so the
    // id belongs to no running process.
    const pid_t gone = test::StartChild([] { return 0; });
    ASSERT_EQ(test::WaitForChild(gone).exitCode, 0);
    const std::string mine = std::to_string(::getpid());
    const std::vector<std::string> kept = {
        ".zef.ft." + mine + "-3.tmp",                    // this process's: it runs
        ".zef.ft.1-0.tmp",                               // a process that runs
        ".other.ft." + std::to_string(gone) + "-0.tmp",  // another file's
        ".zef.ft." + std::to_string(gone) + ".tmp",      // not a name of ours
        "zef.ft",
    };
    for (const std::string& name : kept)
        WriteBytes(folder / name, "x");
    // The two leftovers differ only in the number after the dash, so removal must match any
    // number, here 0 and 17.
    WriteBytes(folder / (".zef.ft." + std::to_string(gone) + "-0.tmp"), "left by a killed save");
    WriteBytes(folder / (".zef.ft." + std::to_string(gone) + "-17.tmp"), "left by a killed save");

    ASSERT_TRUE(WriteFileAtomically(folder / "zef.ft", "new"));

    std::vector<std::string> expected = kept;
    // Entries come back sorted, so the expected names are sorted too.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Entries(), expected);
}

// Whether a write could take place, asked of each kind of place; the answer agrees with a write.
TEST(CanWriteFile, AnswersAsAWriteWould)
{
    const TempFolder folder;
    WriteBytes(folder / "plain", "x");
    std::filesystem::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0666), 0);
    std::filesystem::create_symlink("plain", folder / "link");
    // link-to-a-new-file is writable because its folder exists though the file doesn't, while the
    // link into a missing folder is not.
    std::filesystem::create_symlink("folder/later", folder / "link-to-a-new-file");
    std::filesystem::create_symlink("missing/zef.ft", folder / "link-into-a-missing-folder");
    std::filesystem::create_symlink("loop", folder / "loop");
    const struct {
        const char* name;
        bool writable;
    } cases[] = {
        {"plain", true},
        {"new.ft", true},
        {"link", true},
        {"link-to-a-new-file", true},
        {"folder", false},
        {"fifo", false},
        {"plain/zef.ft", false},
        {"missing/zef.ft", false},
        {"link-into-a-missing-folder", false},
        {"loop", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CanWriteFile(folder / c.name), c.writable);
    }
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"fifo", "folder", "link", "link-into-a-missing-folder",
                                                          "link-to-a-new-file", "loop", "plain"}))
        << "asking writes nothing";
    // Each case is then written for real, so every answer is held against an actual write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WriteFileAtomically(folder / c.name, "new"), c.writable);
    }
}

TEST(CanCreateFilesIn, TriesForRealAndLeavesNothingBehind)
{
    const TempFolder folder;
    WriteBytes(folder / "plain", "x");
    EXPECT_TRUE(CanCreateFilesIn(folder.path()));
    EXPECT_FALSE(CanCreateFilesIn(folder / "plain"));
    EXPECT_FALSE(CanCreateFilesIn(folder / "missing"));
    EXPECT_FALSE(CanCreateFilesIn("/proc"));  // no one creates files there, root included
    // The trial file of the successful check is gone.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plain"});
}

}  // namespace
}  // namespace zef
