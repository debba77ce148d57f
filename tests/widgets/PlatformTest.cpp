/*
 * Checks two platform helpers without opening a window: DisplayAvailable is given a lookup
 * function in place of the process environment, and ShellTargetUrl turns a name into the URL the
 * shell is asked to open. In each display case, the lambda answers null for a variable missing
 * from the case's map, so an absent DISPLAY and an empty one ("EmptyDisplay") are distinct inputs.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <map>
#include <string>

#include "app/platform/DisplayCheck.h"
#include "app/platform/QtShellService.h"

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
    EXPECT_EQ(ShellTargetUrl(QStringLiteral("https://tamris.ru")), QUrl(QStringLiteral("https://tamris.ru")));
    EXPECT_EQ(ShellTargetUrl(QStringLiteral("http://example.org/a")), QUrl(QStringLiteral("http://example.org/a")));
    // A bare name resolves against the current folder, so the expected URL is built from
    // QDir::current() when the test runs.
    EXPECT_EQ(ShellTargetUrl(QStringLiteral("Отчетzef.doc")),
              QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("Отчетzef.doc"))));
    // A name that merely looks like an address of another kind is still a file.
    const QUrl other = ShellTargetUrl(QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(other.isLocalFile());
}

}  // namespace
}  // namespace zef
