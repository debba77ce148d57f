/*
 * Checks the louver grille page: the free section and grille area read from the store, the grille
 * count set with the count selector, the standard size proposed for that count and the check line
 * beside it. Tests publish both areas, call the host's Refresh and read the fields. Arrow clicks
 * change the count held by the calculation, and the page follows at once, whoever set the count. A
 * later Refresh divides by the count chosen before. Hints tell when no size fits and whether
 * raising the count can help.
 */
#include <QFont>
#include <QToolTip>

#include "PageTestSupport.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/GrillePage.h"
#include "params/ParameterNames.h"
#include "tests/support/WidgetSupport.h"

namespace zef {
namespace {

class GrillePageTest : public PageHost {
protected:
    GrillePageTest() { ShowHost(); }

    // Both areas go into the store before the Refresh that reads them.
    void PublishAreas(double freeSection, double grilleArea)
    {
        Publish(store_, names::kGrilleFreeSection, freeSection);
        Publish(store_, names::kGrilleArea, grilleArea);
    }

    std::vector<std::string> Texts() const
    {
        // Free section, grille area, count, size: the order of every expected TextList.
        return {FieldText(page_, "freeSectionField"), FieldText(page_, "grilleAreaField"),
                FieldText(page_, "countField"), FieldText(page_, "sizeField")};
    }

    GrillePage page_{calculation_, &host_};
};

using TextList = std::vector<std::string>;

TEST_F(GrillePageTest, BeforeTheFirstRefreshTheCountCannotChange)
{
    EXPECT_EQ(Texts(), (TextList{"0", "0", "1", "0"}));
    const CountSelector& selector = *page_.findChild<CountSelector*>();
    // Disabled before the first Refresh, so the click below leaves the selector's value at 1.
    EXPECT_FALSE(selector.isEnabled());
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(selector.Value(), 1);
    EXPECT_EQ(Texts(), (TextList{"0", "0", "1", "0"}));
}

// The arrows step from the count the calculation holds, whoever set it, not from a count of
// their own.
TEST_F(GrillePageTest, TheArrowsStepFromTheCalculationsCount)
{
    PublishAreas(0.0844, 0.1206);
    Refresh(page_);
    // The count is set on the calculation, not through the page, yet the selector shows it.
    // Raising at 4 stays at 4, the upper limit, and lowering gives 3 with size 300х200.
    calculation_.Grilles().SetCount(4);
    const CountSelector& selector = *page_.findChild<CountSelector*>();
    EXPECT_EQ(selector.Value(), 4);
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(calculation_.Grilles().Count(), 4);
    ClickArrow(page_, "lowerArrow");
    EXPECT_EQ(calculation_.Grilles().Count(), 3);
    EXPECT_EQ(Texts(), (TextList{"0.0844", "0.1206", "3", "300х200"}));
}

TEST_F(GrillePageTest, ProposesASizeForEachCountOfTheDefaults)
{
    PublishAreas(0.0844, 0.1206);
    Refresh(page_);
    EXPECT_TRUE(page_.findChild<CountSelector*>()->isEnabled());
    // One grille must cover the whole 0.1206 m2, which gets 700х200.
    EXPECT_EQ(Texts(), (TextList{"0.0844", "0.1206", "1", "700х200"}));

    // The first size whose own area covers 0.1206, 0.0603, 0.0402 and 0.03015 m2.
    const struct {
        int count;
        const char* size;
    } counts[] = {{2, "400х200"}, {3, "300х200"}, {4, "300х200"}, {3, "300х200"}, {2, "400х200"}, {1, "700х200"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.count);
        // Picks the arrow by comparing the wanted count with the count field's text, so each entry
        // takes exactly one click.
        ClickArrow(page_, c.count > std::stoi(FieldText(page_, "countField")) ? "raiseArrow" : "lowerArrow");
        EXPECT_EQ(Texts(), (TextList{"0.0844", "0.1206", std::to_string(c.count), c.size}));
    }
}

TEST_F(GrillePageTest, TheCountStopsAtItsLimits)
{
    PublishAreas(0.35, 0.5);
    Refresh(page_);
    // Lowering at 1 stays at 1 with 600х1200 for 0.5 m2. Five raises stop at 4 and propose
    // 700х200.
    ClickArrow(page_, "lowerArrow");
    EXPECT_EQ(FieldText(page_, "countField"), "1");
    EXPECT_EQ(FieldText(page_, "sizeField"), "600х1200");
    for (int click = 0; click < 5; ++click)
        ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(FieldText(page_, "countField"), "4");
    EXPECT_EQ(FieldText(page_, "sizeField"), "700х200");
}

TEST_F(GrillePageTest, ARefreshDividesByTheCountChosenBefore)
{
    PublishAreas(0.0844, 0.1206);
    Refresh(page_);
    // Two raises leave the count at 3. The new areas then give 0.5 / 3 ≈ 0.167 m2 per grille, and
    // 600х300.
    ClickArrow(page_, "raiseArrow");
    ClickArrow(page_, "raiseArrow");
    PublishAreas(0.35, 0.5);
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"0.35", "0.5", "3", "600х300"}));
}

// No standard grille covers more than 3.2 m2: the field says so, and its hint says to raise the
// count while that would help, and what else can be done once it would not; never the size of
// the room before.
TEST_F(GrillePageTest, AnAreaNoSizeCoversSaysSo)
{
    const QString usualHint = Child<QLineEdit>(page_, "sizeField").toolTip();
    // 4 m2 for one grille is above the 3.2 m2 the largest size covers.
    PublishAreas(2.8, 4);
    Refresh(page_);
    EXPECT_EQ(FieldText(page_, "sizeField"), "не найден");

    PublishAreas(2.24, 3.2);
    Refresh(page_);
    // 3.2 m2 is covered exactly by 2000х1600, and the hint goes back to the usual one.
    EXPECT_EQ(FieldText(page_, "sizeField"), "2000х1600");  // its own area, exactly
    EXPECT_EQ(Child<QLineEdit>(page_, "sizeField").toolTip(), usualHint);

    // 10 m2 at one grille: not found, and the hint asks for a higher count, since four grilles
    // would bring it to 2.5.
    PublishAreas(7, 10);
    Refresh(page_);
    EXPECT_EQ(FieldText(page_, "grilleAreaField"), "10");
    EXPECT_EQ(FieldText(page_, "sizeField"), "не найден");
    const QString raiseTheCount = "Ни один стандартный размер решетки не подходит: увеличьте количество решеток.";
    EXPECT_EQ(Child<QLineEdit>(page_, "sizeField").toolTip(), raiseTheCount);
    // The whole text stands in the field.
    const QLineEdit& size = Child<QLineEdit>(page_, "sizeField");
    // The whole not-found text must fit in the field's width less six pixels.
    EXPECT_LE(size.fontMetrics().horizontalAdvance(size.text()), size.width() - 6);
    ClickArrow(page_, "raiseArrow");
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(FieldText(page_, "sizeField"), "не найден");  // 10 / 3 is above 3.2
    EXPECT_EQ(Child<QLineEdit>(page_, "sizeField").toolTip(), raiseTheCount);
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(FieldText(page_, "sizeField"), "2000х1600");  // 2.5
    EXPECT_EQ(Child<QLineEdit>(page_, "sizeField").toolTip(), usualHint);

    // More than four grilles of the largest size: raising the count cannot help, at any count.
    const QString noStandardGrille =
        "Ни один стандартный размер решетки не покрывает эту площадь даже при 4 решетках: "
        "примените нестандартную решетку или предусмотрите больше проемов для притока "
        "воздуха.";
    // At the count of 4 kept from before, 13 / 4 = 3.25 is still above 3.2, so the hint says that
    // no count helps. Lowering to 3 keeps that hint.
    PublishAreas(9.1, 13);
    Refresh(page_);
    EXPECT_EQ(FieldText(page_, "sizeField"), "не найден");
    EXPECT_EQ(Child<QLineEdit>(page_, "sizeField").toolTip(), noStandardGrille);
    ClickArrow(page_, "lowerArrow");
    EXPECT_EQ(FieldText(page_, "countField"), "3");
    EXPECT_EQ(Child<QLineEdit>(page_, "sizeField").toolTip(), noStandardGrille);
}

// Across the page, the area each grille must have beside the proposed grille's own area.
TEST_F(GrillePageTest, TheCheckShowsTheAreaPerGrilleBesideTheProposedGrillesOwn)
{
    // Empty until the first Refresh.
    const QLineEdit& check = Child<QLineEdit>(page_, "checkField");
    EXPECT_EQ(check.text(), "");
    PublishAreas(0.0617, 0.0881);
    Refresh(page_);
    // F1 is the grille area over the count: 0.0881 / 1. After one raise, 0.0881 / 2 = 0.04405
    // shows as 0.0441 and gets 300х200, 0.06 m2.
    EXPECT_EQ(check.text(), "F1 = 0.0881 м2; решетка 500х200, 0.1 м2");
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(check.text(), "F1 = 0.0441 м2; решетка 300х200, 0.06 м2");
    PublishAreas(1.68, 2.4);
    // The count stays 2: 2.4 / 2 = 1.2 m2, covered exactly by 1200х1000. Then 12.8 / 2 = 6.4 m2,
    // which no size covers.
    Refresh(page_);
    EXPECT_EQ(check.text(), "F1 = 1.2 м2; решетка 1200х1000, 1.2 м2");
    PublishAreas(0.9, 12.8);
    Refresh(page_);
    EXPECT_EQ(check.text(), "F1 = 6.4 м2; размер решетки не найден");
    // The longest check, in whole.
    PublishAreas(1, 4.8157);
    Refresh(page_);
    ClickArrow(page_, "raiseArrow");
    // From 2 to 4: 4.8157 / 4 = 1.203925, shown to four decimals as 1.2039.
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(check.text(), "F1 = 1.2039 м2; решетка 1200х1200, 1.44 м2");
    EXPECT_LE(check.fontMetrics().horizontalAdvance(check.text()), check.width() - 6);
    test::SaveScreenshot(page_, QStringLiteral("grille-page-check"));
}

TEST_F(GrillePageTest, AnUnwrittenAreaShowsEmptyAndProposesTheSmallestSize)
{
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"", "", "1", "200х100"}));
}

TEST_F(GrillePageTest, TheSelectorsHintShowsWhileThePointerRestsOnAnArrow)
{
    Refresh(page_);
    // Rests the pointer inside the raise arrow and waits up to two seconds. The tip shown is the
    // selector's hint, and it is hidden afterwards so that no tip stays up.
    QTest::mouseMove(&Child<QToolButton>(page_, "raiseArrow"), QPoint(8, 10));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), "Выберите необходимое количество решеток");
    QToolTip::hideText();
}

TEST_F(GrillePageTest, LooksAsLaidOut)
{
    EXPECT_EQ(page_.geometry(), QRect(20, 327, 303, 150));
    const CountSelector& selector = *page_.findChild<CountSelector*>();
    // Pins the selector's rectangle and its window colour.
    EXPECT_EQ(selector.geometry(), QRect(197, 70, 33, 20));
    EXPECT_EQ(selector.palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(selector.toolTip(), "Выберите необходимое количество решеток");
    EXPECT_TRUE(Child<QLineEdit>(page_, "countField").font().bold());
    EXPECT_FALSE(Child<QLineEdit>(page_, "sizeField").font().bold());
    // The check line spans the page's width below the size row.
    EXPECT_EQ(Child<QLineEdit>(page_, "checkField").geometry(), QRect(4, 120, 291, 20));
    EXPECT_EQ(Child<QLineEdit>(page_, "checkField").accessibleName(), "Проверка площади одной решетки");
    for (const char* name : {"freeSectionField", "grilleAreaField", "countField", "sizeField", "checkField"}) {
        SCOPED_TRACE(name);
        QLineEdit& field = Child<QLineEdit>(page_, name);
        EXPECT_TRUE(field.isReadOnly());
        EXPECT_EQ(field.palette().color(QPalette::Base), QColor(166, 202, 240));
    }
    ExpectLabelsShowTheirWholeText(page_);
}

}  // namespace
}  // namespace zef
