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
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetSupport.h"
#include "tests/support/ZefCalcProcess.h"

namespace zef {
namespace {

// A result page's rows as "caption: text", and the pages under their tabs' captions.
using PageRows = std::vector<std::pair<std::string, std::string>>;
using Pages = std::map<std::string, PageRows>;

struct Room {
    std::string name;         // the test's name
    std::string savedInputs;  // lines of section "save" beyond the defaults
    int unit = 0;             // position in the unit list
    int chamber = 0;          // 0 open, 1 closed
    int grilles = 1;
    int deflectors = 1;
    bool report = false;   // also compared report byte for byte
    bool refused = false;  // nothing calculated: only the messages are compared
    // Texts typed into source fields after the start: the field's zef-calc option and the text.
    std::vector<std::pair<std::string, std::string>> typed;
};

// The source fields' object names, by the zef-calc option that sets the same field.
const std::map<std::string, std::string> kFieldOfOption = {
    {"power", "power"},          {"efficiency", "efficiency"},    {"heating-value", "heatingValue"},
    {"volume", "roomVolume"},    {"air-exchange", "airExchange"}, {"velocity", "airVelocity"},
    {"excess-air", "excessAir"},
};

// The table of rooms shared by the front ends' agreement tests (the web page's too).
std::vector<Room> FrontEndRooms()
{
    const std::filesystem::path table =
        std::filesystem::path(ZEF_TEST_DATA_DIR).parent_path().parent_path() / "support" / "front-end-rooms.txt";
    std::ifstream in(table);
    std::vector<Room> rooms;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        Room room{fields.at(0),
                  "",
                  std::stoi(fields.at(1)),
                  std::stoi(fields.at(2)),
                  std::stoi(fields.at(3)),
                  std::stoi(fields.at(4)),
                  fields.at(5) == "report",
                  fields.at(5) == "refused"};
        for (std::size_t i = 6; i < fields.size(); ++i) {
            if (fields[i].starts_with("--")) {
                const std::size_t equals = fields[i].find('=');
                room.typed.emplace_back(fields[i].substr(2, equals - 2), fields[i].substr(equals + 1));
            } else {
                room.savedInputs += fields[i] + "\r\n";
            }
        }
        rooms.push_back(room);
    }
    return rooms;  // none: GoogleTest fails the uninstantiated suites
}

std::vector<Room> ReportRooms()
{
    std::vector<Room> rooms = FrontEndRooms();
    std::erase_if(rooms, [](const Room& room) { return !room.report; });
    return rooms;
}

void PrintTo(const Room& room, std::ostream* out) { *out << room.name; }

std::string Trimmed(const QString& text) { return text.trimmed().toStdString(); }

class FrontEndAgreement : public testing::TestWithParam<Room>, protected test::ProgramRig {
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
        const Room& room = GetParam();
        std::vector<std::string> arguments = {"--inputs",     savedInputs.string(),
                                              "--unit",       std::string(kPowerUnits.at(room.unit).optionName),
                                              "--chamber",    std::string(kBoilerTypes.at(room.chamber).optionName),
                                              "--grilles",    std::to_string(room.grilles),
                                              "--deflectors", std::to_string(room.deflectors)};
        for (const auto& [option, text] : room.typed)
            arguments.insert(arguments.end(), {"--" + option, text});
        arguments.insert(arguments.end(), more.begin(), more.end());
        test::ZefCalcRun run = test::RunZefCalc(ZEF_CALC, arguments, savedInputs.parent_path());
        EXPECT_FALSE(run.hung);
        return run;
    }

    // Each page's rows: a label and the field beside it (whose middle lies within the label's
    // height), top to bottom.
    static Pages PagesOf(MainWindow& window)
    {
        const auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs"));
        const char* const pageNames[] = {"generalPage", "grillePage", "deflectorPage", "glazingPage"};
        Pages pages;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QWidget* page = window.findChild<QWidget*>(QString::fromUtf8(pageNames[tab]));
            PageRows& rows = pages[Trimmed(tabs->tabText(tab))];
            std::vector<std::pair<int, std::pair<std::string, std::string>>> byTop;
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
                byTop.push_back({label->y(), {Trimmed(label->text()), beside->text().toStdString()}});
            }
            std::sort(byTop.begin(), byTop.end());
            for (const auto& row : byTop)
                rows.push_back(row.second);
        }
        return pages;
    }

    // zef-calc's printed pages: a line without indent names a page, "  caption: text" a row.
    static Pages PagesOf(const std::string& printed)
    {
        Pages pages;
        PageRows* rows = nullptr;
        for (const std::string& line : test::LinesOf(printed)) {
            if (!line.starts_with("  ")) {
                rows = line == "Исходные данные" ? nullptr : &pages[line];
            } else if (rows != nullptr) {
                const std::size_t colon = line.find(": ");
                rows->push_back({line.substr(2, colon - 2), line.substr(colon + 2)});
            }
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
        EXPECT_EQ(PagesOf(run.out), shown);
    }

    std::vector<std::string> boxes;
    for (const test::RecordedMessage& box : messages.shown)
        boxes.push_back("zef-calc: " + box.caption + ": " + box.text);
    std::vector<std::string> lines = test::LinesOf(run.err);
    // zef-calc's own lines: which steps failed, and the saved texts that are no numbers, of which
    // the window says nothing.
    std::erase_if(lines, [](const std::string& line) {
        return line.starts_with("zef-calc: not calculated: ") || line.starts_with("zef-calc: warning: ");
    });
    EXPECT_EQ(lines, boxes);
    EXPECT_EQ(run.exitCode, boxes.empty() ? 0 : 1);
}

std::string RoomName(const testing::TestParamInfo<Room>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Rooms, FrontEndAgreement, testing::ValuesIn(FrontEndRooms()), RoomName);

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

INSTANTIATE_TEST_SUITE_P(Rooms, ReportAgreement, testing::ValuesIn(ReportRooms()), RoomName);

}  // namespace
}  // namespace zef
