// Saves in several processes: a save killed at random moments, and two programs saving at once.
// Each must leave zef.ft whole, byte for byte one of the files a save writes, and no temporary
// file behind. The file layer's fault table (tests/files/FileFaultsTest.cpp) kills a write at
// each of its calls in turn; the random kills here are a soak of whole saves, load and all, as a
// busy machine times them.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "encoding/Cp1251.h"
#include "params/IniFile.h"
#include "params/ParameterNames.h"
#include "params/SavedInputsFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// How long a child may take for what the test waits on, on a busy machine under the sanitizers.
constexpr std::chrono::seconds kPatience{60};

// A zef.ft of about 400 kB (notes kept by hand in another section), so that one save takes long
// enough to be killed in every part of it.
std::string LargeFile()
{
    std::string bytes = "[save]\r\n[notes]\r\n";
    for (int line = 0; line < 10000; ++line)
        bytes += "note " + std::to_string(line) + "=a line of notes kept by hand\r\n";
    return bytes;
}

// Saves with the efficiency 1 and 2 in turn, for ever, starting with the one the file does not
// hold, so that every save changes the file.
[[noreturn]] void SaveInTurns(const std::filesystem::path& file)
{
    NamedValueStore store;
    SavedInputsFile saved(store, file);
    saved.Load();
    const NamedValueStore::Binding efficiency = store.Bind(names::kEfficiency);
    for (double next = efficiency.Read() == DataValue::Text("1") ? 2 : 1;; next = 3 - next) {
        efficiency.Write(DataValue::Real(next));
        saved.Save();
    }
}

TEST(SavedInputsProcesses, SaveKilledAtRandomMomentsLeavesTheOldOrTheNewFile)
{
    constexpr int kKills = 100;
    const TempFolder folder;
    const auto file = folder / "zef.ft";
    WriteBytes(file, LargeFile());

    // The two files the saves write, and how long one save takes.
    NamedValueStore store;
    SavedInputsFile saved(store, file);
    saved.Load();
    store.Bind(names::kEfficiency).Write(DataValue::Real(2));
    ASSERT_TRUE(saved.Save());
    const std::string second = ReadBytes(file);
    store.Bind(names::kEfficiency).Write(DataValue::Real(1));
    std::chrono::microseconds saveTime{0};
    for (int save = 0; save < 3; ++save) {
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(saved.Save());
        saveTime =
            std::max(saveTime,
                     std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started));
    }
    const std::string first = ReadBytes(file);
    ASSERT_NE(first, second);

    // How long a saving child takes from its start to its first finished save, as this machine
    // runs it now: it loads the file first, and on a busy machine its start alone can outlast
    // several saves.
    std::chrono::microseconds firstSaveTime{0};
    {
        const std::string before = ReadBytes(file);
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = test::StartChild([&]() -> int { SaveInTurns(file); });
        while (ReadBytes(file) == before) {
            if (std::chrono::steady_clock::now() - started > kPatience) {
                ::kill(child, SIGKILL);
                test::WaitForChild(child);
                FAIL() << "the saving child finished no save within " << kPatience.count() << " s";
            }
        }
        firstSaveTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        ::kill(child, SIGKILL);
        test::WaitForChild(child);
    }

    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    // From before the child's first save to its third.
    std::uniform_int_distribution<long> delay(0, firstSaveTime.count() + 2 * saveTime.count());
    int torn = 0;
    int changed = 0;
    int leftovers = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::string before = ReadBytes(file);
        const pid_t child = test::StartChild([&]() -> int { SaveInTurns(file); });
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        const test::ChildEnd end = test::WaitForChild(child);
        ASSERT_EQ(end.signal, SIGKILL) << "the saving child must run until it is killed";
        const std::string now = ReadBytes(file);
        if (now != first && now != second)
            ++torn;
        if (now != before)
            ++changed;
        if (folder.Entries().size() > 1)
            ++leftovers;
    }
    ASSERT_TRUE(saved.Save());
    std::printf(
        "%d kills (seed %u, one save %lld us, a child's first save %lld us): %d after a finished save, "
        "%d torn files, %d found a temporary file left\n",
        kKills, seed, static_cast<long long>(saveTime.count()), static_cast<long long>(firstSaveTime.count()), changed,
        torn, leftovers);
    RecordProperty("kills", kKills);
    RecordProperty("leftovers", leftovers);
    EXPECT_GT(changed, 0) << "no kill came after a finished save: the test saw no save";
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(ReadBytes(file), first);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"}) << "the next save removes what killed saves left";
}

// The seven values one program writes: program 1 writes "11" to "17", program 2 "21" to "27".
std::string ValueOf(int program, std::size_t key) { return std::to_string(program * 10 + static_cast<int>(key) + 1); }

// Which program's complete set of seven values `bytes` holds; 0 for none or a mix.
int ProgramOfTheFile(const std::string& bytes)
{
    const IniFile ini(bytes);
    for (int program : {1, 2}) {
        bool all = true;
        for (std::size_t key = 0; key < kSavedInputLines.size(); ++key) {
            const std::string_view name = kSavedInputLines[key].substr(0, kSavedInputLines[key].find('='));
            all = all && ini.Value(kSavedInputsSection, name) == ValueOf(program, key);
        }
        if (all)
            return program;
    }
    return 0;
}

TEST(SavedInputsProcesses, TwoProgramsSavingAtOnceNeverMixTheirValues)
{
    constexpr int kSaves = 200;
    const TempFolder folder;
    const auto file = folder / "zef.ft";
    const auto program = [&](int number) {
        return [&, number] {
            NamedValueStore store;
            for (std::size_t key = 0; key < kSavedInputLines.size(); ++key) {
                const std::string_view line = kSavedInputLines[key];
                store.Bind(line.substr(0, line.find('='))).Write(DataValue::Text(ValueOf(number, key)));
            }
            for (int save = 0; save < kSaves; ++save)
                if (!SavedInputsFile(store, file).Save())
                    return 1;
            return 0;
        };
    };
    const auto started = std::chrono::steady_clock::now();
    pid_t children[] = {test::StartChild(program(1)), test::StartChild(program(2))};

    // Meanwhile the file, whenever it is there, is one program's complete set.
    int reads = 0;
    int mixed = 0;
    int running = 2;
    int failedChildren = 0;
    while (running > 0) {
        if (std::chrono::steady_clock::now() - started > kPatience) {
            for (const pid_t child : children)
                if (child > 0) {
                    ::kill(child, SIGKILL);
                    test::WaitForChild(child);
                }
            FAIL() << running << " of the two programs did not finish their " << kSaves << " saves within "
                   << kPatience.count() << " s";
        }
        for (pid_t& child : children) {
            int status = 0;
            if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
                --running;
                child = 0;
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    ++failedChildren;
            }
        }
        const std::string bytes = ReadBytes(file);
        if (bytes.empty())
            continue;
        ++reads;
        if (ProgramOfTheFile(bytes) == 0)
            ++mixed;
    }
    std::printf("%d reads while two programs saved %d times each: %d mixed\n", reads, kSaves, mixed);
    EXPECT_EQ(failedChildren, 0);
    EXPECT_EQ(mixed, 0);
    EXPECT_NE(ProgramOfTheFile(ReadBytes(file)), 0);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zef.ft"});
}

}  // namespace
}  // namespace zef
