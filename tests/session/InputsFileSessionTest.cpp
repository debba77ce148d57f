// The zef.ft a window shows and saves: the user's own file, one named at the start, opened or
// saved under a name; edits saved before another file is opened; refusals that keep the window's
// file and inputs, each with the message that names the file.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "encoding/Cp1251.h"
#include "files/SystemCalls.h"
#include "files/Utf8Path.h"
#include "params/NamedValueStore.h"
#include "params/ParameterNames.h"
#include "session/Calculator.h"
#include "session/InputsFileSession.h"
#include "tests/support/FailingSystemCalls.h"
#include "tests/support/Recorders.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

constexpr int kEfficiencyField = 1;
constexpr char kTitle[] = "Расчет жалюзийной решетки ZEF2.5";

class InputsFileSessionTest : public testing::Test {
protected:
    InputsFileSessionTest()
    {
        test::WriteBytes(boilerRoom, EncodeCp1251("[save]\r\nКПД=85\r\n[другое]\r\nключ=1\r\n"));
    }

    std::string Efficiency() { return calculator.FieldText(kEfficiencyField); }
    std::string Saved(const std::filesystem::path& file) { return DecodeCp1251(test::ReadBytes(file)); }

    test::TempFolder folder;
    const std::filesystem::path ownFile = folder / "zef.ft";
    const std::filesystem::path boilerRoom = folder.path() / std::filesystem::path(u8"Котельная 1.ft");
    NamedValueStore store;
    test::RecordingMessages messages;
    Calculator calculator{store, messages};
    InputsFileSession session{store, calculator, messages, SavedInputsLocation(ownFile)};
};

TEST_F(InputsFileSessionTest, OpeningSavesTheEditsFirstAndTheOpenedFileBecomesTheWindowsFile)
{
    session.Load();
    EXPECT_EQ(session.WindowTitle(), kTitle);
    EXPECT_TRUE(session.NamedFile().empty());
    calculator.EnterFieldText(kEfficiencyField, "95");
    EXPECT_TRUE(session.Edited());

    ASSERT_TRUE(session.Open(boilerRoom));
    EXPECT_NE(Saved(ownFile).find("КПД=95\r\n"), std::string::npos);
    EXPECT_EQ(Efficiency(), "85");
    EXPECT_FALSE(session.Edited());
    EXPECT_EQ(session.NamedFile(), boilerRoom);
    EXPECT_EQ(session.WindowTitle(), std::string(kTitle) + " - Котельная 1.ft");

    // Closing saves to the opened file, keeping its other lines.
    calculator.EnterFieldText(kEfficiencyField, "90");
    EXPECT_EQ(session.SaveOnClose(), std::nullopt);
    const std::string saved = Saved(boilerRoom);
    EXPECT_NE(saved.find("КПД=90\r\n"), std::string::npos);
    EXPECT_NE(saved.find("[другое]\r\nключ=1\r\n"), std::string::npos);
    EXPECT_TRUE(messages.shown.empty());
}

// The boiler room file has neither a power unit nor a boiler type: the window's choices stay,
// and closing writes them into it.
TEST_F(InputsFileSessionTest, AFileWithoutTheChoicesKeepsTheWindowsWhichClosingWritesIntoIt)
{
    session.Load();
    calculator.SetPowerUnit(PowerUnit::Megawatt);
    calculator.SetChamber(Chamber::Closed);
    ASSERT_TRUE(session.Open(boilerRoom));
    EXPECT_EQ(calculator.Room().ChosenPowerUnit(), PowerUnit::Megawatt);
    EXPECT_FALSE(session.Edited());
    EXPECT_EQ(session.SaveOnClose(), std::nullopt);
    const std::string saved = Saved(boilerRoom);
    EXPECT_NE(saved.find("единицы мощности=МВт\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("тип котлов=закрытая\r\n"), std::string::npos) << saved;
}

TEST_F(InputsFileSessionTest, OpeningWithoutEditsLeavesTheCurrentFileAsItWas)
{
    // "85.0" would be saved as "85": a save would show in the bytes.
    const std::string own = EncodeCp1251("[save]\r\nКПД=85.0\r\n");
    test::WriteBytes(ownFile, own);
    session.Load();
    ASSERT_TRUE(session.Open(boilerRoom));
    EXPECT_EQ(test::ReadBytes(ownFile), own);
}

TEST_F(InputsFileSessionTest, SaveAsWritesANewFileThatLaterSavesGoTo)
{
    session.Load(boilerRoom);
    calculator.EnterFieldText(kEfficiencyField, "70");
    const std::filesystem::path copy = folder.path() / std::filesystem::path(u8"Котельная 2.ft");
    ASSERT_TRUE(session.SaveAs(copy));
    EXPECT_EQ(session.NamedFile(), copy);
    EXPECT_EQ(session.WindowTitle(), std::string(kTitle) + " - Котельная 2.ft");
    EXPECT_FALSE(session.Edited());
    // The new file is a copy of the current one with the inputs; the current one is left alone.
    const std::string saved = Saved(copy);
    EXPECT_NE(saved.find("КПД=70\r\n"), std::string::npos);
    EXPECT_NE(saved.find("[другое]\r\nключ=1\r\n"), std::string::npos);
    EXPECT_NE(Saved(boilerRoom).find("КПД=85\r\n"), std::string::npos);

    calculator.EnterFieldText(kEfficiencyField, "71");
    EXPECT_EQ(session.SaveOnClose(), std::nullopt);
    EXPECT_NE(Saved(copy).find("КПД=71\r\n"), std::string::npos);
    EXPECT_NE(Saved(boilerRoom).find("КПД=85\r\n"), std::string::npos);

    // Saved as the user's own file, the window is on its own file again.
    ASSERT_TRUE(session.SaveAs(ownFile));
    EXPECT_TRUE(session.NamedFile().empty());
    EXPECT_EQ(session.WindowTitle(), kTitle);
}

// Each refusal names the file and why, and the window keeps its file and its edits.
TEST_F(InputsFileSessionTest, RefusalsKeepTheFileAndTheEdits)
{
    const std::filesystem::path aFolder = folder / "папка.ft";
    std::filesystem::create_directory(aFolder);
    const std::filesystem::path plain = folder / "plain.txt";
    test::WriteBytes(plain, "text");
    const std::filesystem::path underAFile = plain / "x.ft";
    const std::string notRead = "Файл исходных данных ";
    const struct {
        const char* name;
        bool open;
        std::filesystem::path file;
        std::string text;
        int readError = 0;  // the error with which reading the file fails, if not 0
    } cases[] = {
        {"open a folder", true, aFolder, notRead + PathText(aFolder) + " не прочитан: есть папка с таким именем."},
        {"open a file that is gone", true, folder / "gone.ft",
         notRead + PathText(folder / "gone.ft") + " не прочитан: файл не найден."},
#ifndef _WIN32
        {"open a file that the system lets no one read", true, boilerRoom,
         notRead + PathText(boilerRoom) + " не прочитан: нет права на чтение.", EPERM},
#endif
        {"save as a folder", false, aFolder,
         "Не удалось сохранить исходные данные в файл " + PathText(aFolder) + ":\nесть папка с таким именем"},
        {"save under a file", false, underAFile,
         "Не удалось сохранить исходные данные в файл " + PathText(underAFile) + ":\nпапка не найдена"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        session.Load(boilerRoom);
        calculator.EnterFieldText(kEfficiencyField, "95");
        test::FailingSystemCalls calls;
        calls.failFirst = "open";
        calls.error = c.readError;
        std::optional<ScopedSystemCalls> failing;
        if (c.readError != 0)
            failing.emplace(calls);
        EXPECT_FALSE(c.open ? session.Open(c.file) : session.SaveAs(c.file));
        failing.reset();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.text);
        EXPECT_EQ(session.NamedFile(), boilerRoom);
        EXPECT_EQ(Efficiency(), "95");
        EXPECT_TRUE(session.Edited());
    }
}

TEST_F(InputsFileSessionTest, EditsThatCannotBeSavedKeepTheWindowFromOpeningAnotherFile)
{
    session.Load(boilerRoom);
    calculator.EnterFieldText(kEfficiencyField, "95");
    // The opened file has been replaced by a folder of its name, as a removed disk or another
    // program can do: the edits cannot go there.
    std::filesystem::remove(boilerRoom);
    std::filesystem::create_directory(boilerRoom);
    test::WriteBytes(ownFile, "[save]\r\n");
    EXPECT_FALSE(session.Open(ownFile));
    EXPECT_EQ(
        messages.shown,
        (std::vector<test::RecordedMessage>{{"ОШИБКА!!!", "Не удалось сохранить исходные данные в файл " +
                                                              PathText(boilerRoom) + ":\nесть папка с таким именем"}}));
    EXPECT_EQ(session.NamedFile(), boilerRoom);
    EXPECT_EQ(Efficiency(), "95");
    // Saved elsewhere, they are safe, and another file opens.
    ASSERT_TRUE(session.SaveAs(folder / "elsewhere.ft"));
    EXPECT_TRUE(session.Open(ownFile));
    EXPECT_NE(Saved(folder / "elsewhere.ft").find("КПД=95\r\n"), std::string::npos);
}

TEST_F(InputsFileSessionTest, StartOnANamedFile)
{
    // A file that is not there yet is a new boiler room on the defaults, created on closing.
    const std::filesystem::path fresh = folder.path() / std::filesystem::path(u8"Новая.ft");
    session.Load(fresh);
    EXPECT_EQ(Efficiency(), "92");
    EXPECT_EQ(session.NamedFile(), fresh);
    EXPECT_EQ(session.SaveOnClose(), std::nullopt);
    EXPECT_NE(Saved(fresh).find("КПД=92\r\n"), std::string::npos);
    EXPECT_TRUE(messages.shown.empty());

    // One that is there but cannot be read is named, and the user's own file is loaded.
    test::WriteBytes(ownFile, EncodeCp1251("[save]\r\nКПД=80\r\n"));
    session.Load(folder.path());
    EXPECT_EQ(messages.shown,
              (std::vector<test::RecordedMessage>{{"Внимание", "Файл исходных данных " + PathText(folder.path()) +
                                                                   " не прочитан: есть папка с таким именем."}}));
    EXPECT_TRUE(session.NamedFile().empty());
    EXPECT_EQ(Efficiency(), "80");
}

// An installed program's own file, named at the start before it exists, is the user's own file:
// it starts from the starting values beside the program, as the window started without a name
// would.
TEST_F(InputsFileSessionTest, TheOwnFileNamedBeforeItExistsStartsFromTheStartingValues)
{
    const std::filesystem::path configFile = folder / "config" / "zef.ft";
    test::WriteBytes(ownFile, EncodeCp1251("[save]\r\nКПД=77\r\n"));
    InputsFileSession installed{store, calculator, messages, SavedInputsLocation(configFile, ownFile)};
    installed.Load(configFile);
    EXPECT_EQ(Efficiency(), "77");
    EXPECT_TRUE(installed.NamedFile().empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InputsFileSessionTest, AFileWhoseEncodingCannotBeReadIsNamedOnceAndKept)
{
    const std::string broken = "[save]\r\nКПД=85\xFF\r\n";
    test::WriteBytes(boilerRoom, broken);
    session.Load();
    ASSERT_TRUE(session.Open(boilerRoom));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Внимание");
    EXPECT_EQ(Efficiency(), "92");
    EXPECT_EQ(session.SaveOnClose(), std::nullopt);
    EXPECT_EQ(test::ReadBytes(boilerRoom), broken);

    // A save that fails for another reason is told as any other.
    std::filesystem::remove(boilerRoom);
    std::filesystem::create_directory(boilerRoom);
    EXPECT_EQ(session.SaveOnClose(),
              (ShownMessage{"ОШИБКА!!!", "Не удалось сохранить исходные данные в файл " + PathText(boilerRoom) +
                                             ":\nесть папка с таким именем"}));
}

}  // namespace
}  // namespace zef
