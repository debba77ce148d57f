// The window keeps many boiler rooms, one zef.ft each: opened from the command line or with
// "Открыть…", saved with "Сохранить как…" under a name that the caption then shows; a chosen file
// that cannot be written keeps the user's edits and says so. The file dialog is replaced by a
// list of the files the user would choose.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/InputsFileDialog.h"
#include "app/MainWindow.h"
#include "calc/widgets/NumberField.h"
#include "encoding/Cp1251.h"
#include "numbers/NumberText.h"
#include "params/ParameterNames.h"
#include "tests/app/ProgramRig.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetSupport.h"

namespace zef {
namespace {

const QString kTitle = QStringLiteral("Расчет жалюзийной решетки ZEF2.5");

// Stands in for the file dialog: answers each question with the next file of its list, and
// writes the questions down.
struct ChosenFiles {
    AskForInputsFile Ask()
    {
        return [this](InputsFileQuestion question, const std::filesystem::path& current) {
            asked.push_back({question, current});
            if (files.empty())
                return std::optional<std::filesystem::path>();
            std::optional<std::filesystem::path> file = files.front();
            files.pop_front();
            return file;
        };
    }
    std::deque<std::filesystem::path> files;
    std::vector<std::pair<InputsFileQuestion, std::filesystem::path>> asked;
};

std::filesystem::path Named(const std::filesystem::path& folder, const char8_t* name) { return folder / name; }

QAction* MenuItem(MainWindow& window, int index) { return window.MenuItems().value(index); }

void TypeInto(QWidget& window, const char* field, const char* text)
{
    auto* edit = test::ProgramRig::Part<QLineEdit>(window, field);
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

QString FieldText(QWidget& window, const char* field)
{
    return test::ProgramRig::Part<QLineEdit>(window, field)->text();
}

class InputsFileMenu : public testing::Test, protected test::ProgramRig {
protected:
    std::filesystem::path Folder() const { return savedInputs.parent_path(); }
};

TEST_F(InputsFileMenu, TheTwoItemsFollowTheProgramsOwn)
{
    const std::unique_ptr<MainWindow> window = Start();
    const QList<QAction*> items = window->MenuItems();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), QStringLiteral("О программе"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Лицензионное соглашение"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("Открыть…"));
    EXPECT_EQ(items[3]->text(), QStringLiteral("Сохранить как…"));
    EXPECT_EQ(items[2]->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(window->windowTitle(), kTitle);

    // A cancelled dialog changes nothing.
    ChosenFiles chosen;
    window->SetAskForInputsFile(chosen.Ask());
    items[2]->trigger();
    items[3]->trigger();
    ASSERT_EQ(chosen.asked.size(), 2u);
    EXPECT_EQ(chosen.asked[0].first, InputsFileQuestion::Open);
    EXPECT_EQ(chosen.asked[1].first, InputsFileQuestion::SaveAs);
    EXPECT_EQ(window->windowTitle(), kTitle);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InputsFileMenu, OpenCalculateSaveUnderACyrillicNameAndReopen)
{
    const std::filesystem::path first = Named(Folder(), u8"Котельная 1.ft");
    const std::filesystem::path second = Named(Folder(), u8"Котельная №2.ft");
    test::WriteBytes(first, EncodeCp1251("[save]\r\nКПД=85\r\nмощность котельной=120\r\n"));
    const std::unique_ptr<MainWindow> window = Start();
    ChosenFiles chosen;
    chosen.files = {first, Folder(), second};
    window->SetAskForInputsFile(chosen.Ask());

    MenuItem(*window, 2)->trigger();
    EXPECT_EQ(FieldText(*window, "efficiency"), QStringLiteral("85"));
    EXPECT_EQ(FieldText(*window, "power"), QStringLiteral("120"));
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - Котельная 1.ft"));
    Choose(*window, "powerUnit", 0);
    Click(*window, "calculateButton");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Part(*window, "reportButton")->isEnabled());
    const std::string gas = AsText(store.Bind(names::kGasConsumption).Read());

    // A folder cannot take the inputs: the window stays on its file, with its edits.
    TypeInto(*window, "efficiency", "90");
    MenuItem(*window, 3)->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Не удалось сохранить исходные данные в файл " + Folder().string() + ":\nесть папка с таким именем");
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - Котельная 1.ft"));
    EXPECT_EQ(FieldText(*window, "efficiency"), QStringLiteral("90"));

    MenuItem(*window, 3)->trigger();
    EXPECT_EQ(chosen.asked.back().second, first);  // the dialog starts at the window's file
    EXPECT_EQ(window->windowTitle(), kTitle + QStringLiteral(" - Котельная №2.ft"));
    EXPECT_EQ(messages.shown.size(), 1u);
    test::SaveScreenshot(*window, QStringLiteral("main-window-named-file"));
    ASSERT_TRUE(window->close());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(DecodeCp1251(test::ReadBytes(second)).find("КПД=90\r\n"), std::string::npos);
    EXPECT_NE(DecodeCp1251(test::ReadBytes(first)).find("КПД=85\r\n"), std::string::npos);

    // The file on the command line, as the desktop passes it: its values, its unit, its name.
    NamedValueStore reopenedStore;
    const ProgramServices reopenedServices{reopenedStore, messages, shell, [this] { return savedInputs; }};
    const std::unique_ptr<MainWindow> reopened =
        StartProgram({QStringLiteral("zef"), QString::fromStdU16String(second.u16string())}, reopenedServices);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->windowTitle(), kTitle + QStringLiteral(" - Котельная №2.ft"));
    EXPECT_EQ(FieldText(*reopened, "efficiency"), QStringLiteral("90"));
    EXPECT_EQ(FieldText(*reopened, "power"), QStringLiteral("120"));
    EXPECT_EQ(Part<QComboBox>(*reopened, "powerUnit")->currentIndex(), 0);
    TypeInto(*reopened, "efficiency", "85");
    Click(*reopened, "calculateButton");
    EXPECT_EQ(AsText(reopenedStore.Bind(names::kGasConsumption).Read()), gas);
    EXPECT_FALSE(std::filesystem::exists(savedInputs));
}

// A file the user may read but not write: opened, edited, it keeps the edits when another file
// is to be opened, says why, and takes "Сохранить как…" to a file of the user's.
TEST(InputsFileMenuReadOnly, AChosenFileThatCannotBeWrittenKeepsTheEditsWithAMessage)
{
    if (!test::CanActAsNobody())
        GTEST_SKIP() << test::kNeedsNobody;
    const test::TempFolder folder;
    const std::filesystem::path readOnly = Named(folder.path(), u8"Чужая котельная.ft");
    const std::string readOnlyBytes = EncodeCp1251("[save]\r\nКПД=85\r\n");
    test::WriteBytes(readOnly, readOnlyBytes);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0644), 0);
    const std::filesystem::path own = folder / "own";
    std::filesystem::create_directory(own);
    test::GiveTo(own, test::kNobody);
    test::WriteBytes(own / "zef.ft", "[save]\r\n");
    const std::filesystem::path mine = Named(own, u8"Моя котельная.ft");
    const std::string refused =
        "Не удалось сохранить исходные данные в файл " + readOnly.string() + ":\nнет права на запись";

    const test::ChildEnd end = test::RunInChild(
        [&] {
            NamedValueStore store;
            test::RecordingMessages messages;
            test::RecordingShell shell;
            MainWindow window(store, messages, shell, SavedInputsLocation(own / "zef.ft"));
            window.LoadInputs();
            window.show();
            ChosenFiles chosen;
            chosen.files = {readOnly, own / "zef.ft", mine};
            window.SetAskForInputsFile(chosen.Ask());
            window.OpenInputsFile();
            TypeInto(window, "efficiency", "95");
            window.OpenInputsFile();
            if (messages.shown.size() != 1 || messages.shown[0].text != refused)
                return 2;
            if (FieldText(window, "efficiency") != QStringLiteral("95") ||
                window.windowTitle() != kTitle + QStringLiteral(" - Чужая котельная.ft"))
                return 3;
            window.SaveInputsAs();
            if (window.windowTitle() != kTitle + QStringLiteral(" - Моя котельная.ft"))
                return 4;
            window.close();
            if (messages.shown.size() == 1)
                return 0;
            for (const test::RecordedMessage& message : messages.shown)
                std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
            return 5;
        },
        test::Account::Nobody);
    EXPECT_FALSE(end.hung);
    EXPECT_EQ(end.exitCode, 0) << "2: not the one message expected, 3: the edits or the file not kept, "
                                  "4: not saved as the user's file, 5: more messages";
    EXPECT_EQ(test::ReadBytes(readOnly), readOnlyBytes);
    EXPECT_NE(DecodeCp1251(test::ReadBytes(mine)).find("КПД=95\r\n"), std::string::npos);
}

// The dialogs themselves, with a name in their name box: "Открыть…" takes only a file that is
// there, "Сохранить как…" any name, with ".ft" added to a name without a suffix.
TEST(InputsFileDialog, OpenTakesOnlyAFileThatIsThereAndSaveAsAddsTheSuffix)
{
    const test::TempFolder folder;
    test::WriteBytes(Named(folder.path(), u8"Котельная.ft"), "[save]\r\n");

    QFileDialog open;
    open.setOption(QFileDialog::DontUseNativeDialog);
    SetUpInputsFileDialog(open, InputsFileQuestion::Open, Named(folder.path(), u8"Другая.ft"));
    QPushButton* openButton = open.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    ASSERT_NE(openButton, nullptr);
    EXPECT_FALSE(openButton->isEnabled()) << "a file that is not there cannot be opened";
    open.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("Котельная.ft"));
    EXPECT_TRUE(openButton->isEnabled());

    QFileDialog saveAs;
    saveAs.setOption(QFileDialog::DontUseNativeDialog);
    SetUpInputsFileDialog(saveAs, InputsFileQuestion::SaveAs, Named(folder.path(), u8"Другая"));
    EXPECT_EQ(saveAs.selectedFiles(),
              QStringList{QString::fromStdU16String(Named(folder.path(), u8"Другая.ft").generic_u16string())});
}

}  // namespace
}  // namespace zef
