// The window and zef-calc run one calculation: for one table of rooms, every text of the four
// result pages, read from the window's own labels and fields, equals the line zef-calc prints
// under the same caption; the window's message boxes are zef-calc's lines on standard error;
// and the report zef-calc writes is the window's, byte for byte.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "app/ProgramStart.h"
#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "encoding/Cp1251.h"
#include "report/qt/ReportRunner.h"
#include "tests/app/ProgramRig.h"
#include "tests/support/FrontEndRooms.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetSupport.h"
#include "tests/support/ZefCalcProcess.h"

namespace zef {
namespace {

using test::FrontEndRoom;
using test::PageRows;
using test::Pages;
using test::RoomName;

// The source fields' object names, by the zef-calc option that sets the same field.
const std::map<std::string, std::string> kFieldOfOption = {
    {"power", "power"},          {"efficiency", "efficiency"},    {"heating-value", "heatingValue"},
    {"volume", "roomVolume"},    {"air-exchange", "airExchange"}, {"velocity", "airVelocity"},
    {"excess-air", "excessAir"},
};

std::filesystem::path RoomTable()
{
    return std::filesystem::path(ZEF_TEST_DATA_DIR).parent_path().parent_path() / "support" / "front-end-rooms.txt";
}

std::string Trimmed(const QString& text) { return text.trimmed().toStdString(); }

class FrontEndAgreement : public testing::TestWithParam<FrontEndRoom>, protected test::ProgramRig {
protected:
    FrontEndAgreement()
    {
        std::ofstream(savedInputs, std::ios::binary)
            << EncodeCp1251(std::string("[save]\r\n") + GetParam().savedInputs);
    }

    // The window, started on the room's saved inputs, with the room's choices made and
    // calculated, and the counts raised to the room's.
    std::unique_ptr<MainWindow> CalculateInTheWindow()
    {
        std::unique_ptr<MainWindow> window = Start();
        for (const auto& [option, text] : GetParam().typed) {
            auto* field = window->findChild<QLineEdit*>(QString::fromStdString(kFieldOfOption.at(option)));
            field->selectAll();
            QTest::keyClicks(field, QString::fromStdString(text));
        }
        window->findChild<QComboBox*>(QStringLiteral("powerUnit"))->setCurrentIndex(GetParam().unit);
        window->findChild<QComboBox*>(QStringLiteral("boilerType"))->setCurrentIndex(GetParam().chamber);
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("calculateButton")), Qt::LeftButton);
        const std::pair<const char*, int> counts[] = {{"grillePage", GetParam().grilles},
                                                      {"deflectorPage", GetParam().deflectors}};
        for (const auto& [page, count] : counts) {
            auto* raise = window->findChild<QWidget*>(QString::fromUtf8(page))
                              ->findChild<QToolButton*>(QStringLiteral("raiseArrow"));
            for (int click = 1; click < count; ++click)
                QTest::mouseClick(raise, Qt::LeftButton);
        }
        return window;
    }

    // zef-calc on the same saved inputs with the same choices, and `more` options.
    test::ZefCalcRun CalculateWithZefCalc(std::vector<std::string> more = {})
    {
        const FrontEndRoom& room = GetParam();
        const std::vector<std::string> arguments = test::ZefCalcArguments(room, savedInputs, more);
        test::ZefCalcRun run = test::RunZefCalc(ZEF_CALC, arguments, savedInputs.parent_path());
        EXPECT_FALSE(run.hung);
        return run;
    }

    // Each page's rows: a label and the field beside it (whose middle lies within the label's
    // height), or a field beside no label under its accessible name, top to bottom.
    static Pages PagesOf(MainWindow& window)
    {
        const auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs"));
        const char* const pageNames[] = {"generalPage", "grillePage", "deflectorPage", "glazingPage"};
        Pages pages;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QWidget* page = window.findChild<QWidget*>(QString::fromUtf8(pageNames[tab]));
            PageRows& rows = pages[Trimmed(tabs->tabText(tab))];
            std::vector<std::pair<int, std::pair<std::string, std::string>>> byTop;
            std::set<const QLineEdit*> labelled;
            for (const QLabel* label : page->findChildren<QLabel*>()) {
                const QLineEdit* beside = nullptr;
                for (const QLineEdit* field : page->findChildren<QLineEdit*>()) {
                    const int middle = field->geometry().center().y();
                    if (middle >= label->y() && middle < label->y() + label->height()) {
                        EXPECT_EQ(beside, nullptr) << "two fields beside " << Trimmed(label->text());
                        beside = field;
                    }
                }
                if (beside == nullptr) {
                    ADD_FAILURE() << "no field beside " << Trimmed(label->text());
                    continue;
                }
                labelled.insert(beside);
                byTop.push_back({label->y(), {Trimmed(label->text()), beside->text().toStdString()}});
            }
            for (const QLineEdit* field : page->findChildren<QLineEdit*>()) {
                if (!labelled.contains(field))
                    byTop.push_back({field->y(), {Trimmed(field->accessibleName()), field->text().toStdString()}});
            }
            std::sort(byTop.begin(), byTop.end());
            for (const auto& row : byTop)
                rows.push_back(row.second);
        }
        return pages;
    }
};

TEST_P(FrontEndAgreement, EveryResultTextAndMessageIsTheSame)
{
    const std::unique_ptr<MainWindow> window = CalculateInTheWindow();
    const test::ZefCalcRun run = CalculateWithZefCalc();

    const Pages shown = PagesOf(*window);
    ASSERT_EQ(shown.size(), 4u);
    if (!GetParam().refused) {
        EXPECT_EQ(test::PrintedPages(run.out), shown);
    }

    std::vector<std::string> boxes;
    for (const test::RecordedMessage& box : messages.shown)
        boxes.push_back("zef-calc: " + box.caption + ": " + box.text);
    EXPECT_EQ(test::MessageLines(run.err), boxes);
    EXPECT_EQ(run.exitCode, boxes.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, FrontEndAgreement, testing::ValuesIn(test::FrontEndRooms(RoomTable())), RoomName);

class ReportAgreement : public FrontEndAgreement {};

TEST_P(ReportAgreement, ZefCalcWritesTheWindowsReportByteForByte)
{
    const test::ScopedCurrentFolder inFolder(folder.path());
    const std::unique_ptr<MainWindow> window = CalculateInTheWindow();
    QSignalSpy finished(window->findChild<ReportRunner*>(), &ReportRunner::Finished);
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("reportButton")), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(10000));
    const std::string windows = test::ReadBytes(std::filesystem::path(folder.path().toStdString()) / "Отчетzef.doc");
    ASSERT_FALSE(windows.empty());

    const test::ZefCalcRun run = CalculateWithZefCalc({"--report", "zef-calc.doc"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(test::ReadBytes(savedInputs.parent_path() / "zef-calc.doc"), windows);
    // Nothing of a saved text that is no number reaches the document's markup.
    EXPECT_EQ(windows.find("<img"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ReportAgreement, testing::ValuesIn(test::ReportRooms(RoomTable())), RoomName);

}  // namespace
}  // namespace zef
