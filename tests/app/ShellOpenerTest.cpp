#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/ProgramStart.h"
#include "app/platform/QtShellService.h"
#include "report/qt/ReportRunner.h"
#include "tests/app/ProgramRig.h"
#include "tests/support/WidgetSupport.h"

namespace zef {
namespace {

constexpr int kDeadlineMs = 10000;

// Puts a folder first on the PATH for the life of the guard.
class PathFirst {
public:
    explicit PathFirst(const QString& folder) : previous_(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder) + ':' + previous_);
    }
    ~PathFirst() { qputenv("PATH", previous_); }
    PathFirst(const PathFirst&) = delete;
    PathFirst& operator=(const PathFirst&) = delete;

private:
    QByteArray previous_;
};

// The window with the desktop's real opener, where "xdg-open" is a script of the test's: it writes
// its arguments to "arguments", waits until the test writes "go" (at most 10 s), and ends with the
// exit status the test gives.
class ShellOpenerTest : public testing::Test, protected test::ProgramRig {
protected:
    ShellOpenerTest()
        : openerFolder(QDir(folder.path()).filePath(QStringLiteral("bin"))),
          reportFolder(QDir(folder.path()).filePath(QStringLiteral("папка с отчетом")))
    {
        QDir().mkpath(openerFolder);
        QDir().mkpath(reportFolder);
    }

    void WriteOpener(const QString& firstLine, int exitStatus)
    {
        QFile script(QDir(openerFolder).filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString text =
            firstLine + QStringLiteral(
                            "\n"
                            "cd \"$(dirname \"$0\")\"\n"
                            "printf '%s\\n' \"$#\" \"$@\" > arguments.part && mv arguments.part arguments\n"
                            "i=0\n"
                            "while [ ! -e go ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done\n"
                            "exit %1\n")
                            .arg(exitStatus);
        script.write(text.toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString InOpenerFolder(const char* name) const { return QDir(openerFolder).filePath(QString::fromUtf8(name)); }
    bool OpenerDone() { return desktopShell.findChildren<QProcess*>().isEmpty(); }

    // Starts the window with the real opener, calculates and starts the report.
    std::unique_ptr<MainWindow> StartReport()
    {
        const ProgramServices withOpener{store, messages, desktopShell, services.savedInputsLocation};
        std::unique_ptr<MainWindow> window = StartProgram({QStringLiteral("zef")}, withOpener);
        Choose(*window, "powerUnit", 0);
        Click(*window, "calculateButton");
        Click(*window, "reportButton");
        return window;
    }

    QString openerFolder;
    QString reportFolder;
    QtShellService desktopShell;
};

TEST_F(ShellOpenerTest, AnOpenerThatGivesUpGetsTheMessageNamingTheNoteAndOneThatOpensItNone)
{
    const test::ScopedCurrentFolder inFolder(reportFolder);
    ASSERT_TRUE(inFolder.Entered());
    const PathFirst path(openerFolder);
    const std::string note = QDir(reportFolder).absoluteFilePath(QStringLiteral("Отчетzef.doc")).toStdString();
    const test::RecordedMessage told{
        "Внимание", "Отчет записан в файл " + note + ", но на компьютере нет программы, которая его открывает."};
    const struct {
        const char* name;
        int exitStatus;
        bool told;
    } cases[] = {{"no program for .doc", 4, true}, {"opened", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        for (const char* name : {"arguments", "go"})
            QFile::remove(InOpenerFolder(name));
        WriteOpener(QStringLiteral("#!/bin/sh"), c.exitStatus);
        const std::unique_ptr<MainWindow> window = StartReport();
        auto* report = window->findChild<ReportRunner*>();

        // The opener has the note's address as its one argument, and while it is still deciding
        // the window has finished the report and goes on: nothing waits for the opener.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(InOpenerFolder("arguments")); }, kDeadlineMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !report->IsRunning(); }, kDeadlineMs));
        QFile arguments(InOpenerFolder("arguments"));
        ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(arguments.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], QStringLiteral("1"));
        EXPECT_EQ(QUrl(lines[1]).toLocalFile().toStdString(), note);
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("file:///")));
        EXPECT_FALSE(OpenerDone());
        EXPECT_TRUE(messages.shown.empty());

        QFile go(InOpenerFolder("go"));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
        go.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenerDone(); }, kDeadlineMs));
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.shown,
                  c.told ? std::vector<test::RecordedMessage>{told} : std::vector<test::RecordedMessage>());
    }
}

// An opener that is on the PATH but cannot be started fails as one that gave up.
TEST_F(ShellOpenerTest, AnOpenerThatCannotStartGetsTheMessage)
{
    const test::ScopedCurrentFolder inFolder(reportFolder);
    ASSERT_TRUE(inFolder.Entered());
    const PathFirst path(openerFolder);
    WriteOpener(QStringLiteral("#!/nonexistent/interpreter"), 0);
    const std::unique_ptr<MainWindow> window = StartReport();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.empty(); }, kDeadlineMs));
    EXPECT_TRUE(OpenerDone());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Внимание");
    EXPECT_NE(
        messages.shown[0].text.find(QDir(reportFolder).absoluteFilePath(QStringLiteral("Отчетzef.doc")).toStdString()),
        std::string::npos);
}

}  // namespace
}  // namespace zef
