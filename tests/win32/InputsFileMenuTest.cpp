// zef.exe keeps many boiler rooms, one zef.ft each: the file its command line names, the menu
// items "Открыть…" and "Сохранить как…" after the program's own two, the caption that names the
// file, and the refusals that keep the user's edits with a message. The file dialog is replaced
// by a list of the files the user would choose.

#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "encoding/Cp1251.h"
#include "files/Utf8Path.h"
#include "params/NamedValueStore.h"
#include "tests/support/Recorders.h"
#include "tests/support/TempFolder.h"
#include "tests/win32/Screenshot.h"
#include "tests/win32/WindowDriver.h"
#include "win32/ControlIds.h"
#include "win32/InputsFileMenu.h"
#include "win32/MainWindow.h"

namespace zef {
namespace {

using namespace win32;

const std::string kTitle = "Расчет жалюзийной решетки ZEF2.5";
constexpr int kPower = kSourceField + 0;
constexpr int kEfficiency = kSourceField + 1;

TEST(ZefExeCommandLine, FirstArgumentIsTheInfoRequestOrTheFileToOpen)
{
    const struct {
        const wchar_t* line;
        bool info;
        std::wstring file;
    } cases[] = {
        {L"", false, L""},
        {L"/ih", true, L""},
        {L"/ih more", true, L""},
        {L"/IH", false, L"/IH"},
        {L"\"C:\\Проекты\\Котельная 1.ft\"", false, L"C:\\Проекты\\Котельная 1.ft"},
        {L"room.ft /ih", false, L"room.ft"},
    };
    for (const auto& c : cases) {
        const ProgramRequest request = ReadCommandLine(c.line);
        EXPECT_EQ(request.info, c.info) << Utf8(c.line);
        EXPECT_EQ(request.inputsFile.wstring(), c.file) << Utf8(c.line);
    }
}

class InputsFileMenu : public testing::Test {
protected:
    MainWindow& Start(const std::filesystem::path& named = {})
    {
        window = std::make_unique<MainWindow>(store, messages, shell, SavedInputsLocation(folder / "zef.ft"));
        EXPECT_TRUE(window->Create(GetModuleHandleW(nullptr)));
        window->LoadInputs(named);
        window->SetAskForInputsFile([this](InputsFileQuestion question, const std::filesystem::path& current) {
            asked.push_back({question, current});
            std::optional<std::filesystem::path> file;
            if (!chosen.empty()) {
                file = chosen.front();
                chosen.pop_front();
            }
            return file;
        });
        ShowWindow(window->Handle(), SW_SHOWNORMAL);
        UpdateWindow(window->Handle());
        test::Pump();
        return *window;
    }

    HWND Control(int id) const { return window->Control(id); }
    void Menu(int item) const
    {
        SendMessageW(window->Handle(), WM_COMMAND, static_cast<WPARAM>(item), 0);
        test::Pump();
    }
    std::string Title() const { return test::TextOf(window->Handle()); }
    std::string Saved(const std::filesystem::path& file) const { return DecodeCp1251(test::ReadBytes(file)); }

    test::TempFolder folder;
    const std::filesystem::path first = folder.path() / PathFromUtf8("Котельная 1.ft");
    const std::filesystem::path second = folder.path() / PathFromUtf8("Котельная №2.ft");
    NamedValueStore store;
    test::RecordingMessages messages;
    test::RecordingShell shell;
    std::unique_ptr<MainWindow> window;
    std::deque<std::filesystem::path> chosen;
    std::vector<std::pair<InputsFileQuestion, std::filesystem::path>> asked;
};

TEST_F(InputsFileMenu, OpenCalculateSaveUnderACyrillicNameAndReopen)
{
    test::WriteBytes(first, EncodeCp1251("[save]\r\nКПД=85\r\nмощность котельной=120\r\n"));
    Start();
    HMENU bar = GetMenu(window->Handle());
    ASSERT_EQ(GetMenuItemCount(bar), 4);
    const char* const items[] = {"О программе", "Лицензионное соглашение", "Открыть…", "Сохранить как…"};
    for (int item = 0; item < 4; ++item) {
        wchar_t text[64] = {};
        GetMenuStringW(bar, static_cast<UINT>(item), text, 64, MF_BYPOSITION);
        EXPECT_EQ(Utf8(text), items[item]);
    }
    EXPECT_EQ(Title(), kTitle);
    // However many rows the bar takes, the result pages keep their bottom edge (485) inside.
    RECT client{};
    GetClientRect(window->Handle(), &client);
    EXPECT_GE(client.bottom, 485);

    // Ctrl+O, as the desktop's programs take it, asks for the file to open.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    chosen = {first, folder.path(), second};
    const MSG ctrlO{Control(kPower), WM_KEYDOWN, 'O', 1, 0, {}};
    const bool taken = window->TakeShortcut(ctrlO);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(taken);
    test::Pump();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, InputsFileQuestion::Open);
    EXPECT_TRUE(asked[0].second.empty());
    EXPECT_EQ(test::TextOf(Control(kEfficiency)), "85");
    EXPECT_EQ(test::TextOf(Control(kPower)), "120");
    EXPECT_EQ(Title(), kTitle + " - Котельная 1.ft");
    test::ChooseInList(Control(kPowerUnitList), 0);
    test::ChooseInList(Control(kBoilerTypeList), 0);
    test::Click(Control(kCalculateButton));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(IsWindowEnabled(Control(kReportButton)));
    const std::string gas = test::TextOf(Control(PageFieldId(0, 0)));

    // A folder cannot take the inputs: the window stays on its file, with its edits.
    test::TypeInto(Control(kEfficiency), "90");
    Menu(kSaveAsMenuItem);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Не удалось сохранить исходные данные в файл " + PathText(folder.path()) +
                                          ":\nесть папка с таким именем");
    EXPECT_EQ(Title(), kTitle + " - Котельная 1.ft");
    EXPECT_EQ(test::TextOf(Control(kEfficiency)), "90");

    Menu(kSaveAsMenuItem);
    EXPECT_EQ(asked.back().first, InputsFileQuestion::SaveAs);
    EXPECT_EQ(asked.back().second, first);  // the dialog starts at the window's file
    EXPECT_EQ(Title(), kTitle + " - Котельная №2.ft");
    test::SaveScreenshot(window->Handle(), "win32-main-window-named-file");
    SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(Saved(second).find("КПД=90\r\n"), std::string::npos);
    EXPECT_NE(Saved(first).find("КПД=85\r\n"), std::string::npos);

    // The file on the command line: its values, its unit, its name.
    Start(second);
    EXPECT_EQ(Title(), kTitle + " - Котельная №2.ft");
    EXPECT_EQ(test::TextOf(Control(kEfficiency)), "90");
    EXPECT_EQ(SendMessageW(Control(kPowerUnitList), CB_GETCURSEL, 0, 0), 0);
    test::TypeInto(Control(kEfficiency), "85");
    test::Click(Control(kCalculateButton));
    EXPECT_EQ(test::TextOf(Control(PageFieldId(0, 0))), gas);
    EXPECT_FALSE(std::filesystem::exists(folder / "zef.ft"));
}

// The opened file is replaced by a folder of its name (as a removed disk or another program can
// do): its edits cannot go there, so no other file is opened over them until they are saved
// elsewhere.
TEST_F(InputsFileMenu, EditsThatCannotBeSavedAreKeptWithAMessage)
{
    test::WriteBytes(first, EncodeCp1251("[save]\r\nКПД=85\r\n"));
    Start(first);
    test::TypeInto(Control(kEfficiency), "95");
    std::filesystem::remove(first);
    std::filesystem::create_directory(first);
    test::WriteBytes(second, EncodeCp1251("[save]\r\nКПД=70\r\n"));
    chosen = {second};
    Menu(kOpenMenuItem);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "ОШИБКА!!!");
    EXPECT_EQ(messages.shown[0].text,
              "Не удалось сохранить исходные данные в файл " + PathText(first) + ":\nесть папка с таким именем");
    EXPECT_EQ(test::TextOf(Control(kEfficiency)), "95");
    EXPECT_EQ(Title(), kTitle + " - Котельная 1.ft");

    const std::filesystem::path elsewhere = folder / "elsewhere.ft";
    chosen = {elsewhere, second};
    Menu(kSaveAsMenuItem);
    Menu(kOpenMenuItem);
    EXPECT_EQ(test::TextOf(Control(kEfficiency)), "70");
    EXPECT_EQ(Title(), kTitle + " - Котельная №2.ft");
    EXPECT_NE(Saved(elsewhere).find("КПД=95\r\n"), std::string::npos);
    EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace zef
