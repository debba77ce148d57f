#include <QFont>
#include <QToolTip>

#include "PageTestSupport.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/GrillePage.h"
#include "params/ParameterNames.h"

namespace zef {
namespace {

class GrillePageTest : public PageHost {
protected:
    GrillePageTest() { ShowHost(); }

    void PublishAreas(double freeSection, double grilleArea)
    {
        Publish(store_, names::kGrilleFreeSection, freeSection);
        Publish(store_, names::kGrilleArea, grilleArea);
    }

    std::vector<std::string> Texts() const
    {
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
    calculation_.Grilles().SetCount(4);
    const CountSelector& selector = *page_.findChild<CountSelector*>();
    EXPECT_EQ(selector.Value(), 4);
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(calculation_.Grilles().Count(), 4);
    ClickArrow(page_, "lowerArrow");
    EXPECT_EQ(calculation_.Grilles().Count(), 3);
    EXPECT_EQ(Texts(), (TextList{"0.0844", "0.1206", "3", "300х100"}));
}

TEST_F(GrillePageTest, ProposesASizeForEachCountOfTheDefaults)
{
    PublishAreas(0.0844, 0.1206);
    Refresh(page_);
    EXPECT_TRUE(page_.findChild<CountSelector*>()->isEnabled());
    EXPECT_EQ(Texts(), (TextList{"0.0844", "0.1206", "1", "600х200"}));

    const struct {
        int count;
        const char* size;
    } counts[] = {{2, "300х200"}, {3, "300х100"}, {4, "300х100"}, {3, "300х100"}, {2, "300х200"}, {1, "600х200"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.count);
        ClickArrow(page_, c.count > std::stoi(FieldText(page_, "countField")) ? "raiseArrow" : "lowerArrow");
        EXPECT_EQ(Texts(), (TextList{"0.0844", "0.1206", std::to_string(c.count), c.size}));
    }
}

TEST_F(GrillePageTest, TheCountStopsAtItsLimits)
{
    PublishAreas(0.35, 0.5);
    Refresh(page_);
    ClickArrow(page_, "lowerArrow");
    EXPECT_EQ(FieldText(page_, "countField"), "1");
    EXPECT_EQ(FieldText(page_, "sizeField"), "600х600");
    for (int click = 0; click < 5; ++click)
        ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(FieldText(page_, "countField"), "4");
    EXPECT_EQ(FieldText(page_, "sizeField"), "600х200");
}

TEST_F(GrillePageTest, ARefreshDividesByTheCountChosenBefore)
{
    PublishAreas(0.0844, 0.1206);
    Refresh(page_);
    ClickArrow(page_, "raiseArrow");
    ClickArrow(page_, "raiseArrow");
    PublishAreas(0.35, 0.5);
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"0.35", "0.5", "3", "800х200"}));
}

// No standard grille for 4 m2 or more: the field says so, and its hint says to raise the count;
// never the size of the room before.
TEST_F(GrillePageTest, AnAreaOfFourOrMoreSaysThatNoSizeFits)
{
    const QString usualHint = Child<QLineEdit>(page_, "sizeField").toolTip();
    PublishAreas(2.8, 4);
    Refresh(page_);
    EXPECT_EQ(FieldText(page_, "sizeField"), "не найден");

    PublishAreas(2.45, 3.5);
    Refresh(page_);
    EXPECT_EQ(FieldText(page_, "sizeField"), "2000х1600");
    EXPECT_EQ(Child<QLineEdit>(page_, "sizeField").toolTip(), usualHint);

    PublishAreas(7, 10);
    Refresh(page_);
    EXPECT_EQ(FieldText(page_, "grilleAreaField"), "10");
    EXPECT_EQ(FieldText(page_, "sizeField"), "не найден");
    EXPECT_EQ(Child<QLineEdit>(page_, "sizeField").toolTip(),
              "Ни один стандартный размер решетки не подходит: увеличьте количество решеток.");
    // The whole text stands in the field.
    const QLineEdit& size = Child<QLineEdit>(page_, "sizeField");
    EXPECT_LE(size.fontMetrics().horizontalAdvance(size.text()), size.width() - 6);
    ClickArrow(page_, "raiseArrow");
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(FieldText(page_, "sizeField"), "2000х1600");  // 10 / 3 is above 3.2
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(FieldText(page_, "sizeField"), "2000х1200");  // 2.5
    EXPECT_EQ(Child<QLineEdit>(page_, "sizeField").toolTip(), usualHint);
}

TEST_F(GrillePageTest, AnUnwrittenAreaShowsEmptyAndProposesTheSmallestSize)
{
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"", "", "1", "200х100"}));
}

TEST_F(GrillePageTest, TheSelectorsHintShowsWhileThePointerRestsOnAnArrow)
{
    Refresh(page_);
    QTest::mouseMove(&Child<QToolButton>(page_, "raiseArrow"), QPoint(8, 10));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), "Выберите необходимое количество решеток");
    QToolTip::hideText();
}

TEST_F(GrillePageTest, LooksAsLaidOut)
{
    EXPECT_EQ(page_.geometry(), QRect(20, 327, 303, 150));
    const CountSelector& selector = *page_.findChild<CountSelector*>();
    EXPECT_EQ(selector.geometry(), QRect(197, 70, 33, 20));
    EXPECT_EQ(selector.palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(selector.toolTip(), "Выберите необходимое количество решеток");
    EXPECT_TRUE(Child<QLineEdit>(page_, "countField").font().bold());
    EXPECT_FALSE(Child<QLineEdit>(page_, "sizeField").font().bold());
    for (const char* name : {"freeSectionField", "grilleAreaField", "countField", "sizeField"}) {
        SCOPED_TRACE(name);
        QLineEdit& field = Child<QLineEdit>(page_, name);
        EXPECT_TRUE(field.isReadOnly());
        EXPECT_EQ(field.palette().color(QPalette::Base), QColor(166, 202, 240));
    }
    ExpectLabelsShowTheirWholeText(page_);
}

}  // namespace
}  // namespace zef
