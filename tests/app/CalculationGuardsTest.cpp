// The main window's guards around a calculation and its report: no calculation without a power
// unit, no report after a failing step or after an input changed, a report whose printed
// equations hold and that is one calculation's own, a calculate button that a passing site
// button cannot cover, and help windows that stay above their owner.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/ProgramStart.h"
#include "calc/core/PowerUnits.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/RoomVolumeWindow.h"
#include "encoding/Cp1251.h"
#include "formula/THIMathParse.h"
#include "numbers/NumberText.h"
#include "params/ParameterNames.h"
#include "report/qt/ReportRunner.h"
#include "tests/app/ProgramRig.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetSupport.h"

namespace zef {
namespace {

// The program as a user starts it the first time: the built-in defaults, no saved inputs yet.
class CalculationGuardsTest : public testing::Test, protected test::ProgramRig {};

// Without a unit the gas consumption would be 0 for a 102 kW room: the press asks for the unit,
// writes nothing, and leaves nothing to report; the site button slides in as after any press.
TEST_F(CalculationGuardsTest, NoPowerUnitAsksForItAndCalculatesNothing)
{
    const std::unique_ptr<MainWindow> window = Start();
    Click(*window, "calculateButton");

    EXPECT_EQ(messages.shown, std::vector<test::RecordedMessage>{test::kNoPowerUnit});
    for (const char* name : {names::kGasConsumption, names::kCombustionAir, names::kSupplyAir,
                             names::kGrilleFreeSection, names::kDeflectorDiameter})
        EXPECT_TRUE(store.Bind(name).Read().IsEmpty()) << name;
    EXPECT_EQ(AsText(store.Bind(names::kPower).Read()), "102");
    EXPECT_EQ(Part<NumberField>(*window, "power")->text(), QStringLiteral("102"));
    EXPECT_FALSE(Part(*window, "reportButton")->isEnabled());
    QWidget* site = Part(*window, "siteButton");
    EXPECT_TRUE(QTest::qWaitFor([&] { return site->x() > -215; }, 10000));
}

// After a failing step the named values mix new and stale results: the report button is
// disabled until a calculation without failure.
TEST_F(CalculationGuardsTest, ReportButtonFollowsTheLastCalculation)
{
    const std::unique_ptr<MainWindow> window = Start();
    auto* efficiency = Part<NumberField>(*window, "efficiency");
    QWidget* report = Part(*window, "reportButton");
    const struct {
        const char* name;
        int unit;  // the position in the unit list; -1: none chosen
        const char* efficiency;
        bool reportable;
    } presses[] = {
        {"without a unit", -1, "92", false},        {"with a unit", 0, "92", true},
        {"with an efficiency of 0", 0, "0", false}, {"corrected", 0, "92", true},
        {"unit taken away again", -1, "92", false},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        Choose(*window, "powerUnit", press.unit);
        efficiency->setText(QString::fromUtf8(press.efficiency));
        messages.shown.clear();
        Click(*window, "calculateButton");
        EXPECT_EQ(messages.shown.empty(), press.reportable);
        EXPECT_EQ(report->isEnabled(), press.reportable);
    }
}

// The sliding site button passes under the calculate button: a click there during the slide is
// a calculation, never the web site.
TEST_F(CalculationGuardsTest, CalculateButtonStaysAboveThePassingSiteButton)
{
    const std::unique_ptr<MainWindow> window = Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* calculate = Part(*window, "calculateButton");
    QWidget* site = Part(*window, "siteButton");
    site->move(-100, site->y());  // half way in: it spans the calculate button
    ASSERT_TRUE(site->geometry().contains(calculate->geometry().center()));

    // Clicked where the user clicks: the window decides which control lies under the pointer.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      calculate->mapTo(window.get(), calculate->rect().center()));

    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(messages.shown, std::vector<test::RecordedMessage>{test::kNoPowerUnit});
}

// Owned by the main window: the window system keeps them above it, and it stays usable.
TEST_F(CalculationGuardsTest, HelpWindowsAreOwnedByTheMainWindow)
{
    const std::unique_ptr<MainWindow> window = Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QList<QAction*> items = window->MenuItems();
    for (int item : {0, 1}) {
        const char* name = item == 0 ? "aboutWindow" : "licenceWindow";
        SCOPED_TRACE(name);
        items[item]->trigger();
        auto* help = Part<HelpWindow>(*window, name);
        if (help == nullptr || !QTest::qWaitForWindowExposed(help)) {
            ADD_FAILURE() << "the window is not shown";
            continue;
        }
        EXPECT_EQ(help->windowHandle()->transientParent(), window->windowHandle());
        // Only dialog-like windows carry their owner to an X11 window manager.
        EXPECT_EQ(help->windowType(), Qt::Dialog);
        EXPECT_EQ(help->windowModality(), Qt::NonModal);
        EXPECT_TRUE(help->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(help->windowFlags() & Qt::WindowMaximizeButtonHint);
    }
}

// The paragraphs of a report file as text: tags left out, non-breaking spaces as blanks.
std::vector<std::string> ReportParagraphs(const std::filesystem::path& file)
{
    const std::string html = DecodeCp1251(test::ReadBytes(file));
    std::vector<std::string> paragraphs;
    for (std::size_t start = html.find("<p"); start != std::string::npos; start = html.find("<p", start + 1)) {
        const std::size_t end = html.find("</p>", start);
        std::string text;
        bool inTag = false;
        for (char c : html.substr(start, end - start)) {
            if (c == '<')
                inTag = true;
            else if (c == '>')
                inTag = false;
            else if (!inTag)
                text += c == '\r' || c == '\n' ? ' ' : c;
        }
        std::string plain;
        for (std::size_t at = 0; at < text.size();) {
            const bool space = text.compare(at, 6, "&nbsp;") == 0;
            plain += space ? ' ' : text[at];
            at += space ? 6 : 1;
        }
        paragraphs.push_back(plain);
    }
    return paragraphs;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Every equation of the report, "name = expression = result unit", recomputed from its printed
// numbers must give its printed result to the precision the result was rounded to: 0.1 for the
// gas and air volumes (after a first rounding to 0.0001), 0.0001 for the grille's free area.
TEST_F(CalculationGuardsTest, ReportEquationsHoldForEveryUnitAndChamber)
{
    // The report goes to the current directory: the test's folder while the test runs.
    const struct CurrentDirectory {
        explicit CurrentDirectory(const QString& path) { QDir::setCurrent(path); }
        ~CurrentDirectory() { QDir::setCurrent(previous); }
        QString previous = QDir::currentPath();
    } current(folder.path());
    const std::unique_ptr<MainWindow> window = Start();
    const std::filesystem::path reportFile = std::filesystem::path(folder.path().toStdString()) / "Отчетzef.doc";

    for (int chamber : {0, 1}) {
        for (int unit = 0; unit < static_cast<int>(kPowerUnits.size()); ++unit) {
            SCOPED_TRACE(std::string(kPowerUnits.at(static_cast<std::size_t>(unit)).name) +
                         (chamber == 0 ? ", open chamber" : ", closed chamber"));
            Choose(*window, "boilerType", chamber);
            Choose(*window, "powerUnit", unit);
            const std::size_t shown = messages.shown.size();
            Click(*window, "calculateButton");
            EXPECT_EQ(messages.shown.size(), shown) << "the calculation showed a message";
            if (messages.shown.size() != shown)
                continue;
            const std::size_t opened = shell.opened.size();
            QSignalSpy finished(window->findChild<ReportRunner*>(), &ReportRunner::Finished);
            Click(*window, "reportButton");
            if (!finished.wait(10000)) {
                ADD_FAILURE() << "the report did not finish";
                continue;
            }
            EXPECT_EQ(shell.opened.size(), opened + 1);

            const std::vector<std::string> paragraphs = ReportParagraphs(reportFile);
            const std::string kilowatts =
                RealToText(102 * kPowerUnits.at(static_cast<std::size_t>(unit)).factorToKilowatts);
            int powerLines = 0;
            int equations = 0;
            for (const std::string& paragraph : paragraphs) {
                const std::string text = Trimmed(paragraph);
                // The section on the grilles, deflectors and glazing that follows has its own
                // check (tests/report/core/ReportMeaningTest.cpp).
                if (text.starts_with("Площадь решетки с учетом"))
                    break;
                if (text.rfind("- ", 0) == 0 && text.find("кВт, мощность котельной") != std::string::npos) {
                    EXPECT_EQ(text.substr(2, text.find(' ', 2) - 2), kilowatts) << text;
                    ++powerLines;
                }
                const std::size_t first = text.find('=');
                const std::size_t second = text.find('=', first + 1);
                if (second == std::string::npos)
                    continue;
                SCOPED_TRACE(text);
                ++equations;
                THIMathParse parser;
                parser.SetFormulaText(text.substr(first + 1, second - first - 1));
                parser.Evaluate();
                EXPECT_FALSE(parser.LastError().has_value());
                if (parser.LastError())
                    continue;
                const std::string rest = Trimmed(text.substr(second + 1));
                const double printed = TextToReal(rest.substr(0, rest.find(' ')));
                const double tolerance = text.rfind("F", 0) == 0 ? 0.00005 : 0.05 + 0.00005;
                EXPECT_LE(std::fabs(parser.LastResult() - printed), tolerance * (1 + 1e-9));
            }
            EXPECT_EQ(powerLines, 1);
            EXPECT_EQ(equations, 4);  // gas, combustion air, supply air, grille free area
        }
    }
}

// The report's folder is the current directory: the test's folder while a test runs.
class ReportOfTheLastCalculationTest : public CalculationGuardsTest {
protected:
    ReportOfTheLastCalculationTest() : inFolder(folder.path()) {}

    // Starts the window, chooses kW and the open chamber and calculates.
    std::unique_ptr<MainWindow> StartAndCalculate()
    {
        std::unique_ptr<MainWindow> window = Start();
        Choose(*window, "powerUnit", 0);
        Choose(*window, "boilerType", 0);
        Click(*window, "calculateButton");
        return window;
    }

    static void Type(QWidget& window, const char* field, const char* text)
    {
        auto* numberField = Part<NumberField>(window, field);
        numberField->selectAll();
        QTest::keyClicks(numberField, QString::fromUtf8(text));
    }

    // Presses the report button and waits for the run to end; the report's paragraphs.
    std::vector<std::string> Report(MainWindow& window, const std::function<void()>& duringTheRun = {})
    {
        QSignalSpy finished(window.findChild<ReportRunner*>(), &ReportRunner::Finished);
        Click(window, "reportButton");
        if (duringTheRun)
            duringTheRun();
        EXPECT_TRUE(finished.wait(10000));
        return ReportParagraphs(std::filesystem::path(folder.path().toStdString()) / "Отчетzef.doc");
    }

    static bool Holds(const std::vector<std::string>& paragraphs, const std::string& text)
    {
        for (const std::string& paragraph : paragraphs) {
            if (paragraph.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    test::ScopedCurrentFolder inFolder;
};

TEST_F(ReportOfTheLastCalculationTest, AnyChangeOfAnInputDisablesTheReportUntilTheNextCalculation)
{
    const std::unique_ptr<MainWindow> window = StartAndCalculate();
    QWidget* report = Part(*window, "reportButton");
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"a field's number", [&] { Type(*window, "efficiency", "50"); }},
        {"the power unit", [&] { Choose(*window, "powerUnit", 1); }},
        {"the boiler type", [&] { Choose(*window, "boilerType", 1); }},
        {"a volume from the room's dimensions",
         [&] {
             Click(*window, "roomVolumeButton");
             Click(*window->findChild<RoomVolumeWindow*>(), "calculateButton");
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        Click(*window, "calculateButton");
        ASSERT_TRUE(report->isEnabled());
        change.change();
        EXPECT_FALSE(report->isEnabled());
    }
    // A refused keystroke changes nothing.
    Click(*window, "calculateButton");
    auto* efficiency = Part<NumberField>(*window, "efficiency");
    efficiency->end(false);
    QTest::keyClicks(efficiency, QStringLiteral("x"));
    EXPECT_EQ(efficiency->text(), QStringLiteral("50"));
    EXPECT_TRUE(report->isEnabled());
}

TEST_F(ReportOfTheLastCalculationTest, PrintsTheNumbersItsCalculationUsed)
{
    const std::unique_ptr<MainWindow> window = StartAndCalculate();
    Type(*window, "efficiency", "50");
    Click(*window, "calculateButton");
    EXPECT_TRUE(Holds(Report(*window), "Qmax = 102 * 859.8 / (50/100 * 8000) = 21.9 нм3/час"));
}

TEST_F(ReportOfTheLastCalculationTest, ACalculationDuringTheRunChangesNothingInIt)
{
    const std::unique_ptr<MainWindow> window = StartAndCalculate();
    const std::vector<std::string> report = Report(*window, [&] {
        Type(*window, "efficiency", "50");
        Click(*window, "calculateButton");
    });
    EXPECT_TRUE(Holds(report, "- 92 %, КПД"));
    EXPECT_TRUE(Holds(report, "Qmax = 102 * 859.8 / (92/100 * 8000) = 11.9 нм3/час"));
}

// A hand-edited zef.ft may hold texts that are no numbers: the fields stay empty, the
// calculation reads them as 0, and so does the report, never the texts themselves.
TEST_F(ReportOfTheLastCalculationTest, SavedTextsThatAreNoNumbersNeverReachIt)
{
    std::ofstream(savedInputs, std::ios::binary)
        << EncodeCp1251("[save]\r\nобъем котельной=[7]\r\nкратность воздухообмена=<img src=x onerror=alert(1)>\r\n");
    const std::unique_ptr<MainWindow> window = StartAndCalculate();
    EXPECT_TRUE(messages.shown.empty());  // the window stays silent about the texts
    const std::vector<std::string> report = Report(*window);
    EXPECT_TRUE(Holds(report, "- 0 м3, объем котельной"));
    EXPECT_TRUE(Holds(report, "- 0, необходимая кратность"));
    EXPECT_TRUE(Holds(report, "V = 0 * 0 + 135.7 = 135.7"));
    const std::string raw = test::ReadBytes(std::filesystem::path(folder.path().toStdString()) / "Отчетzef.doc");
    EXPECT_EQ(raw.find("onerror"), std::string::npos);
}

}  // namespace
}  // namespace zef
