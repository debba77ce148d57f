// The file layer's Windows rules: the atomic replace through a flushed temporary file, a
// read-only file left as it is, folders and devices refused, nothing left behind, UTF-16 paths,
// and the user's own folder from %APPDATA%.

#include <gtest/gtest.h>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "files/AtomicFile.h"
#include "files/FileBytes.h"
#include "files/UserConfigFolder.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// SetFileAttributesW replaces every attribute the file had with FILE_ATTRIBUTE_READONLY alone. It
// returns nonzero on success, so this is true only when the attribute was set.
bool MakeReadOnly(const std::filesystem::path& file)
{
    return ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY) != 0;
}

TEST(WriteFileAtomicallyOnWindows, ReplacesTheFileInACyrillicFolderAndLeavesNoTemporaryFile)
{
    TempFolder temp;
    const std::filesystem::path folder = temp.path() / u8"Проекты котельных";
    std::filesystem::create_directory(folder);
    // The Cyrillic folder and file names, built from u8 literals, make the write go through
    // wide-character (UTF-16) paths.
    const std::filesystem::path target = folder / u8"Отчетzef.doc";
    // The old content is longer than the new on purpose. A write into the same file that did not
    // truncate it would leave the old tail behind, and the ReadBytes check would show it.
    WriteBytes(target, "old content, longer than the new one");
    std::error_code error;
    // The explicit length of 11 keeps the embedded NUL, which a plain C-string constructor would
    // cut off. The CR LF pair must come back unchanged, with no text-mode translation.
    EXPECT_TRUE(WriteFileAtomically(target, std::string("new\0bytes\r\n", 11), &error)) << error.message();
    EXPECT_EQ(ReadBytes(target), std::string("new\0bytes\r\n", 11));
    // Only the target is left in the folder, so the temporary file used for the replace must be
    // gone after success.
    EXPECT_EQ(TempFolder::EntriesOf(folder), std::vector<std::string>{"Отчетzef.doc"});
}

TEST(WriteFileAtomicallyOnWindows, RefusesWhatItMustNotReplaceAndLeavesEverythingAsItWas)
{
    TempFolder folder;
    WriteBytes(folder / "read-only.ft", "kept");
    ASSERT_TRUE(MakeReadOnly(folder / "read-only.ft"));
    std::filesystem::create_directory(folder / "folder.ft");
    // Each case pairs a target with the errno-style value expected in error.value(). These are
    // POSIX codes even on Windows.
    const struct {
        const char* name;
        std::filesystem::path target;
        int error;
    } cases[] = {
        {"read-only file", folder / "read-only.ft", EACCES},
        {"folder", folder / "folder.ft", EISDIR},
        {"device", "NUL", ENXIO},
        {"missing folder", folder / "missing" / "zef.ft", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        EXPECT_FALSE(WriteFileAtomically(c.target, "new", &error));
        EXPECT_EQ(error.value(), c.error);
        // CanWriteFile must agree with each refusal, for the missing folder as much as for the
        // read-only file.
        EXPECT_FALSE(CanWriteFile(c.target));
    }
    // After all four refusals the read-only file keeps its bytes. No new entry appears, so the
    // missing folder was not created and no temporary file stayed.
    EXPECT_EQ(ReadBytes(folder / "read-only.ft"), "kept");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"folder.ft", "read-only.ft"}));
    ::SetFileAttributesW((folder / "read-only.ft").c_str(), FILE_ATTRIBUTE_NORMAL);  // for the clean-up
}

TEST(WriteFileAtomicallyOnWindows, CanWriteANewOrWritableFile)
{
    TempFolder folder;
    WriteBytes(folder / "plain.ft", "x");
    EXPECT_TRUE(CanWriteFile(folder / "plain.ft"));
    EXPECT_TRUE(CanWriteFile(folder / "new.ft"));
    // Only plain.ft is left afterwards, so checking a new name or a folder for writability leaves
    // no file behind.
    EXPECT_TRUE(CanCreateFilesIn(folder.path()));
    EXPECT_FALSE(CanCreateFilesIn(folder / "missing"));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plain.ft"});
}

TEST(ReadFileBytesOnWindows, ReadsAFileByItsCyrillicNameAndTellsWhatElseItFound)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / u8"котельная.ft";
    // The content mixes CR LF, the 0x1A byte that the C runtime's text mode treats as end of file,
    // and a NUL. It reads back whole only through a binary read.
    WriteBytes(file, std::string("a\r\n\x1a\0b", 6));
    std::filesystem::create_directory(folder / "folder.ft");
    std::string bytes;
    EXPECT_EQ(ReadFileBytes(file, bytes), FileRead::Done);
    EXPECT_EQ(bytes, std::string("a\r\n\x1a\0b", 6));

    std::string reason;
    std::error_code error;
    // A missing file is reported as Missing with ENOENT. A folder is reported as Failed with
    // EISDIR, so callers can tell "not there" from "unreadable".
    EXPECT_EQ(ReadFileBytes(folder / "missing.ft", bytes, &reason, &error), FileRead::Missing);
    EXPECT_EQ(error.value(), ENOENT);
    EXPECT_EQ(ReadFileBytes(folder / "folder.ft", bytes, &reason, &error), FileRead::Failed);
    EXPECT_EQ(error.value(), EISDIR);
    // Reading the NUL device is a failure with its own reason text. Although bytes held the
    // earlier file's content, it comes back empty, so a failed read clears the output.
    EXPECT_EQ(ReadFileBytes("NUL", bytes, &reason, &error), FileRead::Failed);
    EXPECT_EQ(reason, kNotARegularFileText);
    EXPECT_EQ(bytes, "");
}

TEST(UserConfigFolderOnWindows, IsTheApplicationDataFolder)
{
    // _wgetenv may return null, so an unset variable is saved as an empty string before the test
    // changes it.
    const std::wstring old = ::_wgetenv(L"APPDATA") ? ::_wgetenv(L"APPDATA") : L"";
    TempFolder folder;
    const std::filesystem::path appData = folder.path() / u8"Данные приложений";
    ASSERT_EQ(::_wputenv_s(L"APPDATA", appData.c_str()), 0);
    // UserConfigFolder returns the %APPDATA% path exactly, with no subfolder appended.
    EXPECT_EQ(UserConfigFolder(), appData);
    // An empty or relative %APPDATA% names no folder: the one the shell keeps for the user.
    PWSTR known = nullptr;
    // The shell allocates the returned string, so it is copied into a path before CoTaskMemFree
    // releases it.
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &known)));
    const std::filesystem::path roaming(known);
    CoTaskMemFree(known);
    ASSERT_TRUE(roaming.is_absolute());
    // Both a relative and an empty value must fall back to the shell's roaming folder.
    for (const wchar_t* appData : {L"relative", L""}) {
        ASSERT_EQ(::_wputenv_s(L"APPDATA", appData), 0);
        EXPECT_EQ(UserConfigFolder(), roaming);
    }
    ::_wputenv_s(L"APPDATA", old.c_str());
}

}  // namespace
}  // namespace zef
