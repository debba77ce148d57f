#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProxyStyle>

#include <filesystem>
#include <map>
#include <string>

#include "app/ProgramLookStyle.h"
#include "app/SiteButtonTarget.h"
#include "app/platform/DisplayCheck.h"
#include "app/platform/QtMessageService.h"
#include "app/platform/QtShellService.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetSupport.h"

namespace zef {
namespace {

TEST(DisplayAvailable, NeedsADisplayOrAnExplicitPlatform)
{
    const struct {
        const char* name;
        std::map<std::string, std::string> environment;
        bool available;
    } cases[] = {
        {"Nothing", {}, false},
        {"EmptyDisplay", {{"DISPLAY", ""}}, false},
        {"X11", {{"DISPLAY", ":0"}}, true},
        {"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {"ExplicitPlatform", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
    };
    for (const auto& c : cases) {
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(DisplayAvailable(lookup), c.available) << c.name;
    }
}

TEST(ShellTargetUrl, OpensWebAddressesAsTheyAreAndFilesByTheirFullPath)
{
    EXPECT_EQ(ShellTargetUrl(QStringLiteral("https://example.org")), QUrl(QStringLiteral("https://example.org")));
    EXPECT_EQ(ShellTargetUrl(QStringLiteral("http://example.org/a")), QUrl(QStringLiteral("http://example.org/a")));
    EXPECT_EQ(ShellTargetUrl(QStringLiteral("Отчетzef.doc")),
              QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("Отчетzef.doc"))));
    // A name that merely looks like an address of another kind is still a file.
    const QUrl other = ShellTargetUrl(QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(other.isLocalFile());
}

TEST(SiteButtonTarget, OpensTheMakersSiteOrElseTheProgramsOwnPage)
{
    EXPECT_EQ(SiteButtonTarget("https://example.org", "/opt/zef/bin"), "https://example.org");
    EXPECT_EQ(SiteButtonTarget("", "/opt/zef/bin"), "/opt/zef/bin/zef-about.html");
    // An installed program's page lies with its data.
    const test::TempFolder prefix;
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share" / "zef");
    EXPECT_EQ(SiteButtonTarget("", prefix / "bin"), (prefix / "share" / "zef" / "zef-about.html").string());

    // The build puts that page beside the program, and the shell opens it as a local file.
    const std::string page = SiteButtonTarget("", ZEF_PROGRAM_FOLDER);
    QFile file(QString::fromStdString(page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("<title>О программе ZEF 2.5</title>")));
    EXPECT_TRUE(ShellTargetUrl(QString::fromStdString(page)).isLocalFile());
}

// A platform style that puts icons on the buttons of dialogs, as some desktops' styles do.
class ButtonIconsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The program's look on top of ButtonIconsStyle for one test; the program's own look afterwards.
class ProgramLookOnIconsStyle {
public:
    ProgramLookOnIconsStyle() { QApplication::setStyle(new ProgramLookStyle(new ButtonIconsStyle())); }
    ~ProgramLookOnIconsStyle() { QApplication::setStyle(new ProgramLookStyle()); }
};

TEST(MessageBox, HasOneOkButtonAndNoIconOnTheBoxOrTheButton)
{
    const ProgramLookOnIconsStyle style;
    const std::unique_ptr<QMessageBox> box =
        BuildMessageBox("ОШИБКА!!!", "Проверьте правильность исходных данных!", nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("ОШИБКА!!!"));
    EXPECT_EQ(box->text(), QStringLiteral("Проверьте правильность исходных данных!"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_TRUE(box->iconPixmap().isNull());
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(box->standardButton(buttons[0]), QMessageBox::Ok);
    EXPECT_TRUE(buttons[0]->icon().isNull());

    // Shown without modality here only to be looked at.
    box->setWindowModality(Qt::NonModal);
    box->show();
    test::SaveScreenshot(*box, QStringLiteral("message-box"));
    box->close();
}

}  // namespace
}  // namespace zef
