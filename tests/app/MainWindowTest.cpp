/*
 * Exercises the main window end to end with GoogleTest and Qt Test. Most cases start it through
 * the ProgramRig fixture, which supplies a named-value store, recording fakes for message boxes
 * and the shell, and a saved-inputs path. They then act on child widgets found by object name and
 * check the store, the recorded messages, the paths handed to the shell and the files written.
 * Cases that need another account or a changed environment run the window in a child process whose
 * exit code carries the verdict, so the test process itself is left as it was.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/MenuBarRows.h"
#include "app/ProgramStart.h"
#include "app/ReportProgressBar.h"
#include "app/SiteButtonSlide.h"
#include "app/SiteButtonTarget.h"
#include "app/platform/ProgramFolder.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/RoomVolumeWindow.h"
#include "encoding/Cp1251.h"
#include "numbers/NumberText.h"
#include "params/ParameterNames.h"
#include "report/qt/ReportRunner.h"
#include "tests/app/ProgramRig.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetSupport.h"

namespace zef {
namespace {

// Adds no state of its own. The store, the fakes, the temporary folder and the Start, Part and
// Click helpers come from ProgramRig, and GoogleTest builds a new fixture object for every TEST_F.
class MainWindowTest : public testing::Test, protected test::ProgramRig {
protected:
    // The result page lying on top of the others.
    static QString TopPage(MainWindow& window)
    {
        // Walks the central widget's direct children in list order and keeps the last visible one
        // whose name ends in Page. Qt draws later children above earlier ones, so with several
        // visible the topmost wins; an empty result means no page is visible.
        QString top;
        for (QObject* child : window.centralWidget()->children())
            if (child->objectName().endsWith(QStringLiteral("Page")) && static_cast<QWidget*>(child)->isVisible())
                top = child->objectName();
        return top;
    }
};

// Only an exact, case-sensitive /ih right after the program name counts. For example,
// {"zef","x","/ih"} is false because the flag sits second, and "/ih " fails on its trailing space.
TEST(InfoRequest, IsExactlySlashIhAsFirstArgument)
{
    const struct {
        QStringList arguments;
        bool info;
    } cases[] = {
        {{"zef"}, false},
        {{"zef", "/ih"}, true},
        {{"zef", "/IH"}, false},
        {{"zef", "/ih", "x"}, true},
        {{"zef", "x", "/ih"}, false},
        {{"zef", "/ih "}, false},
    };
    // The joined arguments are streamed into the failure message, so a failing row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(IsInfoRequest(c.arguments), c.info) << c.arguments.join(' ').toStdString();
}

TEST_F(MainWindowTest, InfoRequestShowsOnlyItsMessageAndNeverTouchesTheSavedInputs)
{
    // An info request makes Start return null after one recorded message, without asking for a
    // location or creating the inputs file.
    EXPECT_EQ(Start("/ih"), nullptr);
    EXPECT_EQ(messages.shown, (std::vector<test::RecordedMessage>{{"HiAsm Info", "Сделано в HiAsm."}}));
    EXPECT_EQ(locationRequests, 0);
    EXPECT_FALSE(std::filesystem::exists(savedInputs));
    // No MainWindow may be left among the top-level widgets, hidden or not.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<MainWindow*>(window), nullptr);

    // The upper-case flag is not an info request, so the window starts normally and the message
    // count stays at the one from before.
    const std::unique_ptr<MainWindow> window = Start("/IH");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(MainWindowTest, BuildingPublishesNothing)
{
    // Only constructs the window, without LoadInputs or show, so every listed name must still read
    // empty and no inputs file may exist.
    MainWindow window(store, messages, shell, savedInputs);
    for (const char* name :
         {names::kPower, names::kEfficiency, names::kHeatingValue, names::kRoomVolume, names::kAirExchange,
          names::kAirVelocity, names::kExcessAir, names::kChamberType, names::kGasConsumption})
        EXPECT_TRUE(store.Bind(name).Read().IsEmpty()) << name;
    EXPECT_FALSE(std::filesystem::exists(savedInputs));
}

TEST_F(MainWindowTest, StartUpFillsTheFieldsFromTheSavedInputsAndShowsTheFirstTab)
{
    // The fixture inputs file is copied into place before Start, so start-up reads it instead of
    // creating defaults.
    std::filesystem::copy_file(std::filesystem::path(ZEF_TEST_DATA_DIR) / "zef.ft", savedInputs);
    const std::unique_ptr<MainWindow> window = Start();
    ASSERT_NE(window, nullptr);

    // A saved value that does not parse as a number leaves its field blank while the store keeps
    // the raw text. Here excessAir shows empty but holds Text "9,5", whereas efficiency becomes
    // Real 85.
    const std::map<const char*, const char*> shown = {
        {"efficiency", "85"}, {"roomVolume", "70"}, {"power", "102"},  {"heatingValue", "8000"},
        {"airExchange", "3"}, {"airVelocity", "1"}, {"excessAir", ""},  // "9,5" is not a number
    };
    for (const auto& [field, text] : shown)
        EXPECT_EQ(static_cast<NumberField*>(Part(*window, field))->text().toStdString(), text) << field;
    EXPECT_EQ(store.Bind(names::kEfficiency).Read(), DataValue::Real(85));
    EXPECT_EQ(store.Bind(names::kExcessAir).Read(), DataValue::Text("9,5"));

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(static_cast<QTabWidget*>(Part(*window, "tabs"))->currentIndex(), 0);
    EXPECT_EQ(TopPage(*window), QStringLiteral("generalPage"));
    EXPECT_FALSE(Part(*window, "reportButton")->isEnabled());
    // At rest the site button stands at -215, its full width, so it is hidden left of the window
    // until a calculation slides it in.
    EXPECT_EQ(Part(*window, "siteButton")->x(), -215);
}

TEST_F(MainWindowTest, ClosingSavesTheEditedInputsAndThenNothingReacts)
{
    const std::unique_ptr<MainWindow> window = Start();
    auto* efficiency = static_cast<NumberField*>(Part(*window, "efficiency"));
    // Selecting everything first makes the typed 95 replace the field's text instead of being
    // appended to it.
    efficiency->selectAll();
    QTest::keyClicks(efficiency, QStringLiteral("95"));
    ASSERT_TRUE(window->close());
    EXPECT_TRUE(messages.shown.empty());

    // The file is read back as raw bytes and decoded from CP1251. Each input is a key=value line
    // ending in CRLF under a [save] header, with the edited efficiency of 95 and the other inputs
    // as they were loaded.
    const std::string saved = DecodeCp1251(test::ReadBytes(savedInputs));
    EXPECT_EQ(saved,
              "[save]\r\nобъем котельной=56\r\nнизшая теплотворная способность=8000\r\nКПД=95\r\n"
              "мощность котельной=102\r\nкратность воздухообмена=3\r\nДопустимая скорость воздуха в решетке=1\r\n"
              "Коэффиц.избытка воздуха за котлами=1.2\r\n");

    // Once closed, the window no longer passes edits on: the store still holds 95 after the field
    // is set to 50.
    efficiency->setText(QStringLiteral("50"));
    EXPECT_EQ(store.Bind(names::kEfficiency).Read(), DataValue::Real(95));
}

// Records a message box, and while the first box would be open sends the window another close
// event, as the desktop does when the user closes it again.
class ClosingAgainMessages : public test::RecordingMessages {
public:
    // Records the box first. Then, only for the first box and only once window is set, it sends a
    // close event synchronously, so the window gets a second close while it is still handling the
    // first. Later boxes are only recorded.
    void ShowMessage(std::string_view caption, std::string_view text) override
    {
        test::RecordingMessages::ShowMessage(caption, text);
        if (window && shown.size() == 1) {
            QCloseEvent again;
            QCoreApplication::sendEvent(window, &again);
        }
    }
    // Set after the window is built. While it is null, the class only records.
    QWidget* window = nullptr;
};

// An account whose zef.ft beside the program is read-only is sent to its own file; where that
// cannot be written either (its config folder lies in a folder it may not write), closing tells
// so in one box, naming the file and why, and the window closes.
TEST(MainWindowClosing, WhereNoPlaceTakesTheInputsOneBoxSaysWhy)
{
    // The case needs to run a child as the nobody account; where that is impossible it is skipped
    // rather than failed.
    if (!test::CanActAsNobody())
        GTEST_SKIP() << test::kNeedsNobody;
    const test::TempFolder folder;
    const auto program = folder / "program";
    std::filesystem::create_directories(program);
    // The program folder belongs to nobody, but its zef.ft is made read-only with mode 0444, so
    // the child, running as nobody, cannot rewrite it beside the program.
    test::GiveTo(program, test::kNobody);
    test::WriteBytes(program / "zef.ft", "[save]\r\n");
    ASSERT_EQ(::chmod((program / "zef.ft").c_str(), 0444), 0);
    // The fallback the window is expected to name is XDG_CONFIG_HOME/zef/zef.ft, under a config
    // folder that the child cannot create inside the temporary folder.
    const auto ownFile = folder / "config" / "zef" / "zef.ft";
    const std::vector<test::RecordedMessage> expected = {
        {"ОШИБКА!!!", "Не удалось сохранить исходные данные в файл " + ownFile.string() + ":\nнет права на запись"}};

    // The lambda's return value becomes the child's exit code: 0 for success, 2 for a window that
    // stayed open, 3 for any other set of boxes, which are then printed to stderr.
    const test::ChildEnd end = test::RunInChild(
        [&] {
            ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
            NamedValueStore store;
            ClosingAgainMessages messages;
            test::RecordingShell shell;
            MainWindow window(store, messages, shell, SavedInputsFile::LocationFor(program));
            messages.window = &window;
            window.LoadInputs();
            window.show();
            // close() must return true and hide the window, even though the save failed and a
            // second close arrived in the middle of the box.
            if (!window.close() || window.isVisible())
                return 2;
            // A further close after the window is hidden must add no box, so the recorded list
            // still equals the single expected message.
            QCloseEvent afterwards;
            QCoreApplication::sendEvent(&window, &afterwards);
            if (messages.shown == expected)
                return 0;
            for (const test::RecordedMessage& message : messages.shown)
                std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
            return 3;
        },
        test::Account::Nobody);
    // hung reports a child that did not finish; only a finished child has a meaningful exit code.
    EXPECT_FALSE(end.hung);
    EXPECT_EQ(end.exitCode, 0) << "2: the window stayed open, 3: not the one box expected";
    // The read-only file keeps its bytes, and the temporary folder still holds only program, so no
    // config folder was made.
    EXPECT_EQ(test::ReadBytes(program / "zef.ft"), "[save]\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"program"});
}

// An installed program (a "bin" folder beside "share/zef") started with no HOME and no
// XDG_CONFIG_HOME never writes beside itself, which root could: closing says so in one box, and
// its folder's zef.ft stays as it was.
TEST(MainWindowClosing, AnInstalledProgramWithoutAHomeSavesNothingAndSaysSo)
{
    // A bin folder beside share/zef gives the layout of an installed program.
    const test::TempFolder prefix;
    const auto program = prefix / "bin";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(prefix / "share" / "zef");
    test::WriteBytes(program / "zef.ft", "[save]\r\n");
    // Runs as the current account, but still in a child, because unsetting HOME and
    // XDG_CONFIG_HOME would otherwise change the environment of the whole test run.
    const test::ChildEnd end = test::RunInChild([&] {
        ::unsetenv("HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        NamedValueStore store;
        test::RecordingMessages messages;
        test::RecordingShell shell;
        MainWindow window(store, messages, shell, SavedInputsFile::LocationFor(program));
        window.LoadInputs();
        window.show();
        // The fixture's Part helper is not available in a plain TEST, so the field is looked up
        // with findChild; the edit gives the close something to save.
        static_cast<NumberField*>(window.findChild<QWidget*>("efficiency"))->setText(QStringLiteral("74"));
        if (!window.close())
            return 2;
        const std::vector<test::RecordedMessage> expected = {
            {"ОШИБКА!!!",
             "Не удалось сохранить исходные данные: у пользователя нет папки для настроек (HOME не "
             "задан или задан не полным путем). В папку программы они не записываются."}};
        if (messages.shown == expected)
            return 0;
        for (const test::RecordedMessage& message : messages.shown)
            std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
        return 3;
    });
    EXPECT_FALSE(end.hung);
    EXPECT_EQ(end.exitCode, 0) << "2: the window stayed open, 3: not the one box expected";
    // The folder keeps its original zef.ft with its original bytes and gains no other entry, so
    // nothing was written beside the program.
    EXPECT_EQ(test::ReadBytes(program / "zef.ft"), "[save]\r\n");
    EXPECT_EQ(test::TempFolder::EntriesOf(program), std::vector<std::string>{"zef.ft"});
}

TEST_F(MainWindowTest, CalculationFillsThePagesEnablesTheReportAndSlidesTheSiteButtonIn)
{
    const std::unique_ptr<MainWindow> window = Start();
    // Unit index 0 is chosen so that the default inputs give a gas consumption of 11.9, which is
    // checked both in the store and on the general page.
    static_cast<QComboBox*>(Part(*window, "powerUnit"))->setCurrentIndex(0);
    Click(*window, "calculateButton");

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(AsText(store.Bind(names::kGasConsumption).Read()), "11.9");
    bool generalPageShowsGas = false;
    // Any line edit on the general page may show the result, so all of them are scanned.
    for (QLineEdit* field : Part(*window, "generalPage")->findChildren<QLineEdit*>())
        generalPageShowsGas |= field->text() == QStringLiteral("11.9");
    EXPECT_TRUE(generalPageShowsGas);
    EXPECT_TRUE(Part(*window, "reportButton")->isEnabled());

    // The slide moves the button 2 px per 10 ms tick, 163 ticks, from -215 to rest at 111.
    QWidget* site = Part(*window, "siteButton");
    EXPECT_EQ(site->x(), -215);  // the slide has not moved the button yet
    // Every position seen while waiting is collected for the step check. Measured from -215, each
    // one must differ by an even number: -213 passes (2), 111 passes (326 = 163 × 2), but -214
    // would fail.
    std::set<int> seen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            seen.insert(site->x());
            return site->x() >= 111;
        },
        10000));
    EXPECT_EQ(site->x(), 111);
    for (int x : seen)
        EXPECT_EQ((x + 215) % 2, 0) << "the button stood at " << x << ", off the 2 px steps";
    const auto slideTimer = window->findChild<SiteButtonSlide*>()->findChild<QTimer*>();
    ASSERT_NE(slideTimer, nullptr);
    EXPECT_EQ(slideTimer->interval(), 10);
    // Waiting five more timer intervals proves the slide stopped at 111 rather than passing it.
    QTest::qWait(50);
    EXPECT_EQ(site->x(), 111);  // the slide stopped at its end
    // Shows report step 14 only so that the screenshot also shows a filled bar.
    static_cast<ReportProgressBar*>(Part(*window, "progressBar"))->ShowReportStep(14);
    test::SaveScreenshot(*window, QStringLiteral("after-calculation"));

    // The report button stays above the resting site button.
    const QObjectList stacking = window->centralWidget()->children();
    // A later index in the children list means the widget is drawn above.
    EXPECT_GT(stacking.indexOf(Part(*window, "reportButton")), stacking.indexOf(site));
    // Focused, it comes to the top, so that its focus frame shows whole.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(site, &focusIn);
    const QObjectList focusedStacking = window->centralWidget()->children();
    EXPECT_GT(focusedStacking.indexOf(site), focusedStacking.indexOf(Part(*window, "reportButton")));

    // A new calculation restarts the slide from the left edge.
    Click(*window, "calculateButton");
    // Right after the click the button still stands at 111; the restart happens only on the
    // timer's next tick.
    EXPECT_EQ(site->x(), 111);
    QElapsedTimer waited;
    waited.start();
    while (site->x() == 111 && waited.elapsed() < 2000)
        QTest::qWait(1);  // one tick at a time: the timer does not catch up on missed ticks
    // The first tick moves the button to the left edge plus one step: -215 + 2 = -213.
    EXPECT_EQ(site->x(), -213);
    EXPECT_TRUE(Part(*window, "reportButton")->isEnabled());
}

TEST_F(MainWindowTest, SiteButtonOpensTheMakersSite)
{
    const std::unique_ptr<MainWindow> window = Start();
    QWidget* site = Part(*window, "siteButton");
    // Moved by hand to its resting place, so the click lands on a visible button without waiting
    // for the slide.
    site->move(111, site->y());
    QTest::mouseClick(site, Qt::LeftButton);
    // Exactly one target may be opened, and it must equal SiteButtonTarget built from the maker
    // site and the program folder.
    EXPECT_EQ(shell.opened, std::vector<std::string>{SiteButtonTarget(BuildMakerSite(), ProgramFolder())});
}

TEST_F(MainWindowTest, TabChoiceBringsItsPageToTheFrontWithoutCalculating)
{
    const std::unique_ptr<MainWindow> window = Start();
    auto* tabs = static_cast<QTabWidget*>(Part(*window, "tabs"));
    const char* const pages[] = {"generalPage", "grillePage", "deflectorPage", "glazingPage"};
    // Indices are visited out of order, so a page that only followed the previous one would fail
    // the check.
    for (int index : {2, 1, 3, 0}) {
        tabs->setCurrentIndex(index);
        EXPECT_EQ(TopPage(*window), QString::fromUtf8(pages[index]));
    }
    // Switching tabs calculates nothing, so the deflector diameter stays empty.
    EXPECT_TRUE(store.Bind(names::kDeflectorDiameter).Read().IsEmpty());
    // The tab captions keep their padding spaces.
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("  Общие  "));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral(" Дефлектор "));
}

TEST_F(MainWindowTest, ReportButtonWritesTheReportAndMovesTheProgressBar)
{
    // The report is written into the current folder, so the test enters the fixture's temporary
    // folder first. The inner scope destroys the window before the file is checked.
    const test::ScopedCurrentFolder inFolder(folder.path());
    ASSERT_TRUE(inFolder.Entered());
    {
        const std::unique_ptr<MainWindow> window = Start();
        static_cast<QComboBox*>(Part(*window, "boilerType"))->setCurrentIndex(1);
        static_cast<QComboBox*>(Part(*window, "powerUnit"))->setCurrentIndex(0);
        Click(*window, "calculateButton");
        auto* bar = static_cast<ReportProgressBar*>(Part(*window, "progressBar"));
        // The spy must be attached before the report button is clicked, so that it records every
        // Progress signal.
        QSignalSpy progress(window->findChild<ReportRunner*>(), &ReportRunner::Progress);
        Click(*window, "reportButton");
        // The report counts as done once the shell has been asked to open something; the wait
        // gives up after 10 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.opened.empty(); }, 10000));
        // Forty signals carry steps 0 to 39. Because steps past 27 fall back to 0, the bar ends at
        // 0.
        ASSERT_EQ(progress.count(), 40);
        EXPECT_EQ(progress.last().at(0).toInt(), 39);
        EXPECT_EQ(bar->Position(), 0);  // steps up to 39 leave the bar at 0
        ASSERT_EQ(shell.opened.size(), 1u);
        // The opened path must contain the report file's name.
        EXPECT_NE(shell.opened[0].find("Отчетzef.doc"), std::string::npos);
    }
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Отчетzef.doc"))));
}

// On a desktop with no program for ".doc" the shell refuses the note: the window says where it is.
TEST_F(MainWindowTest, ReportThatNoProgramOpensIsNamedInOneMessage)
{
    const test::ScopedCurrentFolder inFolder(folder.path());
    ASSERT_TRUE(inFolder.Entered());
    // With opens set to false, the fake shell refuses, as a desktop with no program for the file
    // would.
    shell.opens = false;
    const std::unique_ptr<MainWindow> window = Start();
    static_cast<QComboBox*>(Part(*window, "powerUnit"))->setCurrentIndex(0);
    Click(*window, "calculateButton");
    ASSERT_TRUE(messages.shown.empty());
    Click(*window, "reportButton");
    // Waits for the first box, then 20 ms more, so that any second box would also be recorded
    // before the list is compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.empty(); }, 10000));
    QTest::qWait(20);

    const std::string note = QDir(folder.path()).absoluteFilePath(QStringLiteral("Отчетzef.doc")).toStdString();
    EXPECT_TRUE(std::filesystem::exists(note));
    // The shell was still asked to open the full path once, and the one warning names that same
    // path.
    EXPECT_EQ(shell.opened, std::vector<std::string>{note});
    const test::RecordedMessage told{
        "Внимание", "Отчет записан в файл " + note + ", но на компьютере нет программы, которая его открывает."};
    EXPECT_EQ(messages.shown, std::vector<test::RecordedMessage>{told});
}

TEST_F(MainWindowTest, HintsShowAfterTheirDelayForTheirTime)
{
    const std::unique_ptr<MainWindow> window = Start();
    // Balloon hints of the source data panel, plain tool tips everywhere else.
    const struct {
        const char* control;
        int delayMs;
        int shownMs;
    } cases[] = {
        {"boilerType", 1000, 6000}, {"roomVolumeButton", 1000, 6000}, {"efficiency", 1000, 6000},
        {"excessAir", 1000, 6000},  {"siteButton", 500, 5000},        {"gasConsumptionField", 500, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* control = Part(*window, c.control);
        if (control == nullptr)
            continue;
        // The timers are found by object name among the control's children.
        const auto* delay = control->findChild<QTimer*>(QStringLiteral("hintDelayTimer"));
        const auto* shown = control->findChild<QTimer*>(QStringLiteral("hintShownTimer"));
        EXPECT_NE(delay, nullptr);
        EXPECT_NE(shown, nullptr);
        // Without both timers the interval checks are skipped, since the failures are already
        // recorded above.
        if (delay == nullptr || shown == nullptr)
            continue;
        EXPECT_EQ(delay->interval(), c.delayMs);
        EXPECT_EQ(shown->interval(), c.shownMs);
    }
}

// Step 5 shows as 5, -3 clamps to 0 and 27 shows as 27. Then 28 and 40 fall back to 0, and 1 shows
// as 1 again, proving the bar follows the steps once more after falling back.
TEST(ReportProgressBar, FollowsTheReportStepsClampedAndFallsBackWhenFull)
{
    ReportProgressBar bar(nullptr);
    const struct {
        int step;
        int position;
    } steps[] = {{5, 5}, {-3, 0}, {27, 27}, {28, 0}, {40, 0}, {1, 1}};
    for (const auto& s : steps) {
        bar.ShowReportStep(s.step);
        EXPECT_EQ(bar.Position(), s.position) << s.step;
    }
    // A full report run of steps 0 to 39 leaves the bar at 0.
    for (int step = 0; step <= 39; ++step)
        bar.ShowReportStep(step);
    EXPECT_EQ(bar.Position(), 0);
}

TEST_F(MainWindowTest, MenuOpensOneHelpWindowPerItemAndClosingHidesIt)
{
    const std::unique_ptr<MainWindow> window = Start();
    const QList<QAction*> items = window->MenuItems();
    // The first two items open windows directly and have no submenu.
    ASSERT_EQ(items.size(), 4);  // and the two items of the inputs file (InputsFileMenuTest.cpp)
    EXPECT_EQ(items[0]->text(), QStringLiteral("О программе"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Лицензионное соглашение"));
    EXPECT_EQ(items[0]->menu(), nullptr);

    auto* about = window->findChild<HelpWindow*>(QStringLiteral("aboutWindow"));
    auto* licence = window->findChild<HelpWindow*>(QStringLiteral("licenceWindow"));
    EXPECT_FALSE(about->isVisible());
    // Triggering the item twice must not create a second window: the window still has exactly two
    // HelpWindow children.
    items[0]->trigger();
    items[0]->trigger();
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(licence->isVisible());
    EXPECT_EQ(window->findChildren<HelpWindow*>().size(), 2);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Помощь"));
    auto* text = about->findChild<QPlainTextEdit*>();
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Программа ZEF предназначена")));
    // The text area's size is fixed at 428 by 309.
    EXPECT_EQ(text->size(), QSize(428, 309));

    items[1]->trigger();
    EXPECT_TRUE(licence->isVisible());
    EXPECT_TRUE(licence->findChild<QPlainTextEdit*>()->toPlainText().startsWith(
        QStringLiteral("ЛИЦЕНЗИОННОЕ СОГЛАШЕНИЕ КОНЕЧНОГО ПОЛЬЗОВАТЕЛЯ")));
    test::SaveScreenshot(*about, QStringLiteral("about-window"));
    test::SaveScreenshot(*licence, QStringLiteral("licence-window"));
    // Closing one help window hides it and leaves the other open.
    about->close();
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(licence->isVisible());
}

// The four bold items do not fit the narrow window on one row: the bar wraps rather than hide an
// item behind an extension button, the Part's two items share the first row, and the window grows
// by the rows beyond it, so the client area keeps the height it has under a one-row bar.
TEST_F(MainWindowTest, MenuWrapsSoThatEveryItemShowsAndTheWindowGrowsByTheFurtherRows)
{
    const std::unique_ptr<MainWindow> window = Start();
    std::vector<QMenuBar*> rows;
    std::vector<QMenuBar*> rowOfItem;
    for (QAction* item : window->MenuItems()) {
        SCOPED_TRACE(item->text().toStdString());
        QMenuBar* row = nullptr;
        // An item's row is the QMenuBar among the objects the action is attached to.
        for (QObject* holder : item->associatedObjects())
            if (auto* bar = qobject_cast<QMenuBar*>(holder))
                row = bar;
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isVisible());
        EXPECT_TRUE(item->font().bold() || row->font().bold());
        const QRect place = row->actionGeometry(item);
        EXPECT_FALSE(place.isEmpty());
        // The item's rectangle, mapped into window coordinates, must lie wholly inside both the
        // window and its own row.
        EXPECT_TRUE(window->rect().contains(QRect(row->mapTo(window.get(), place.topLeft()), place.size())));
        EXPECT_TRUE(row->rect().contains(place));
        // No extension button may be visible, since wrapping must replace hiding items behind one.
        for (auto* extension : row->findChildren<QToolButton*>())
            EXPECT_FALSE(extension->isVisible());
        // A screen reader finds the item by its caption.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(row);
        ASSERT_NE(bar, nullptr);
        const int index = static_cast<int>(row->actions().indexOf(item));
        ASSERT_GE(index, 0);
        EXPECT_EQ(bar->child(index)->text(QAccessible::Name), item->text());
        // Rows are recorded in item order, each one once.
        if (rows.empty() || rows.back() != row)
            rows.push_back(row);
        rowOfItem.push_back(row);
    }
    ASSERT_GE(rows.size(), 2u) << "four bold items on one row of a 351-pixel window";
    EXPECT_EQ(rowOfItem[0], rows.front());
    EXPECT_EQ(rowOfItem[1], rows.front());

    // The window grows by the heights of the rows after the first. For example, one second row 20
    // px high makes the frame 570 px, while the client area stays at 550 less the frame decoration
    // and the first row.
    int further = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        further += rows[i]->height();
    const int frame = window->frameGeometry().height() - window->geometry().height();
    EXPECT_EQ(window->frameGeometry().height(), 550 + further);
    EXPECT_EQ(window->centralWidget()->height(), 550 - frame - rows.front()->height());
    test::SaveScreenshot(*window, QStringLiteral("main-window-menu"));
}

// A bar narrower than any one item (a large font in a narrow window): each item has a row of its
// own, the first row included, and no row is left empty.
TEST(MenuBarRows, AnItemWiderThanTheBarHasARowOfItsOwnAndNoRowIsEmpty)
{
    // A bar 10 px wide is narrower than either caption, so each item must get a row of its own, in
    // the order the items were added.
    MenuBarRows bar;
    bar.resize(10, 30);
    bar.AddItem(QStringLiteral("О программе"));
    bar.AddItem(QStringLiteral("Лицензионное соглашение"));
    const QList<QMenuBar*> rows = bar.findChildren<QMenuBar*>();
    ASSERT_EQ(rows.size(), 2);
    for (int i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i]->actions().size(), 1) << i;
        EXPECT_EQ(rows[i]->actions().front(), bar.Items()[i]) << i;
    }
}

TEST_F(MainWindowTest, VolumeButtonOpensTheRoomVolumeWindowWhoseVolumeReachesTheVolumeField)
{
    const std::unique_ptr<MainWindow> window = Start();
    // The main window must be active first, so that its becoming active again after the room
    // volume window closes means something.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* roomVolume = window->findChild<RoomVolumeWindow*>();
    ASSERT_NE(roomVolume, nullptr);
    EXPECT_FALSE(roomVolume->isVisible());

    Click(*window, "roomVolumeButton");
    ASSERT_TRUE(QTest::qWaitForWindowActive(roomVolume));
    // The expected 74 matches 6 × 4 × 3.5 = 84, less the 10 of equipment volume.
    const std::pair<const char*, const char*> inputs[] = {
        {"widthField", "6"}, {"lengthField", "4"}, {"heightField", "3.5"}, {"equipmentVolumeField", "10"}};
    for (const auto& [name, text] : inputs) {
        auto* field = static_cast<QLineEdit*>(Part(*roomVolume, name));
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
    }
    Click(*roomVolume, "calculateButton");
    // The result reaches the main window's field, the store and the room volume window's own
    // result field.
    EXPECT_EQ(static_cast<NumberField*>(Part(*window, "roomVolume"))->text(), QStringLiteral("74"));
    EXPECT_EQ(store.Bind(names::kRoomVolume).Read(), DataValue::Real(74));
    EXPECT_EQ(static_cast<QLineEdit*>(Part(*roomVolume, "resultField"))->text(), QStringLiteral("74"));
    test::SaveScreenshot(*roomVolume, QStringLiteral("room-volume-window"));

    roomVolume->close();
    EXPECT_FALSE(roomVolume->isVisible());
    // Closing the room volume window must give activation back to the main window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

TEST_F(MainWindowTest, WindowHasItsCaptionFixedSizeAndPlaces)
{
    const std::unique_ptr<MainWindow> window = Start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Расчет жалюзийной решетки ZEF2.5"));
    const int menuRowsBeyondFirst = window->findChild<MenuBarRows*>()->HeightBeyondFirstRow();
    // The frame sits at the origin, 351 px wide and 550 px high plus whatever height the extra
    // menu rows add.
    EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 351, 550 + menuRowsBeyondFirst));
    // Equal minimum and maximum sizes keep the window from being resized, and the maximize button
    // is also absent.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());
    const std::map<const char*, QRect> places = {
        {"calculateButton", {16, 268, 85, 25}}, {"reportButton", {115, 268, 210, 25}},
        {"siteButton", {-215, 268, 215, 25}},   {"progressBar", {331, 10, 10, 475}},
        {"tabs", {14, 300, 315, 185}},          {"generalPage", {20, 327, 303, 150}},
        {"glazingPage", {20, 327, 303, 150}},
    };
    for (const auto& [name, rect] : places)
        EXPECT_EQ(Part(*window, name)->geometry(), rect) << name;
    // Every place lies inside the client area under the menu bar.
    EXPECT_GE(window->centralWidget()->height(), 485);
    test::SaveScreenshot(*window, QStringLiteral("main-window"));
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

TEST_F(MainWindowTest, SiteButtonAndProgressBarAreDrawnInTheProgramsColours)
{
    const std::unique_ptr<MainWindow> window = Start();
    // Grabbing the button renders it off-screen, so its pixels can be read without showing it.
    const QImage site = Part(*window, "siteButton")->grab().toImage();
    EXPECT_EQ(site.pixelColor(0, 0), QColor(166, 202, 240));  // light blue outline at rest
    EXPECT_EQ(site.pixelColor(4, 4), QColor(255, 251, 240));  // light cream face
    test::SaveScreenshot(*Part(*window, "siteButton"), QStringLiteral("site-button"));

    auto* bar = static_cast<ReportProgressBar*>(Part(*window, "progressBar"));
    // Step 14 is half of the bar's 28 steps, so about the lower half of its 475 px is filled. Row
    // 236 must still show the cream face, and row 238 must not.
    bar->ShowReportStep(14);  // half of 28: the lower half of 475 pixels is filled
    const QImage filled = bar->grab().toImage();
    EXPECT_EQ(filled.pixelColor(5, 237 - 1), QColor(255, 251, 240));
    EXPECT_NE(filled.pixelColor(9, 237 + 1), QColor(255, 251, 240));
    // The gradient runs towards light green at the right edge.
    EXPECT_NEAR(filled.pixelColor(9, 474).red(), 192, 8);
    EXPECT_NEAR(filled.pixelColor(9, 474).green(), 220, 8);
}

}  // namespace
}  // namespace zef
