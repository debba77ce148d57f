/*
 * Checks the two hint styles that AttachHint gives: two labels side by side in a shown window, one
 * with a balloon hint and one with a plain hint. The test hovers each label in turn and reads the
 * colours of the tooltip label Qt shows. The cases go balloon, plain, balloon again, so each hint
 * must set its own colours rather than keep those of the hint before it. A guard puts Qt's shared
 * tooltip palette back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "calc/widgets/Hint.h"

namespace zef {
namespace {

// The tip label Qt shows for the visible hint.
QWidget* ShownTip()
{
    // Returns null while no tip is visible, so the waits below stay false until a tip appears.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
            return window;
    return nullptr;
}

TEST(Hint, BalloonHintsAreBlackOnTheInactiveCaptionColourAndPlainOnesKeepTheTooltipColours)
{
    // Showing a hint sets Qt's one tool tip palette; the next test starts from the system's again.
    struct ToolTipPaletteGuard {
        QPalette saved = QToolTip::palette();
        ~ToolTipPaletteGuard() { QToolTip::setPalette(saved); }
    } const restorePalette;
    // Taken from the guard's copy made before any hint was shown, so these are the system's own
    // tooltip colours.
    const QPalette& systemTips = restorePalette.saved;
    QWidget window;
    window.resize(200, 100);
    auto* balloon = new QLabel(QStringLiteral("balloon"), &window);
    // Each label covers its own half of the 200 px window, so the point (50, 50) in a label hits
    // only that label.
    balloon->setGeometry(0, 0, 100, 100);
    auto* plain = new QLabel(QStringLiteral("plain"), &window);
    plain->setGeometry(100, 0, 100, 100);
    AttachHint(balloon, QStringLiteral("Выбор типа котлов"), HintStyle::Balloon);
    AttachHint(plain, QStringLiteral("Нажав на кнопку вы попадете на наш сайт"), HintStyle::Plain);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const struct {
        const char* name;
        QWidget* control;
        QColor ground;
        QColor text;
    } cases[] = {
        {"balloon", balloon, QColor(212, 208, 200), Qt::black},
        {"plain", plain, systemTips.color(QPalette::ToolTipBase), systemTips.color(QPalette::ToolTipText)},
        {"balloon again", balloon, QColor(212, 208, 200), Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseMove(c.control, QPoint(50, 50));
        // Waits for a tip carrying this control's own hint text, so a tip left from the case
        // before cannot pass. On a timeout the test records a failure, hides the tip and goes on
        // to the next case.
        if (!QTest::qWaitFor([&c] { return ShownTip() && QToolTip::text() == c.control->toolTip(); }, 3000)) {
            ADD_FAILURE() << "the hint is not shown";
            QToolTip::hideText();
            continue;
        }
        // Compares the #rrggbb names, so only the red, green and blue parts count.
        EXPECT_EQ(ShownTip()->palette().color(QPalette::ToolTipBase).name(), c.ground.name());
        EXPECT_EQ(ShownTip()->palette().color(QPalette::ToolTipText).name(), c.text.name());
        QToolTip::hideText();
        // The tip must be gone before the next case, so the next wait sees a tip newly shown for
        // its control.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    }
}

}  // namespace
}  // namespace zef
