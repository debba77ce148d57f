/*
 * Checks the general results page, which shows four published base results in read-only,
 * light-blue fields. Texts reads those fields in kFields order, and each test compares them after
 * publishing values and calling the host's Refresh. One test stacks a grille page over it to check
 * that ShowPage raises it without reading the store again. The last test builds all four result
 * pages and checks that building them writes nothing into the store and shows no message.
 */
#include <QApplication>
#include <QPalette>

#include "PageTestSupport.h"
#include "calc/widgets/DeflectorPage.h"
#include "calc/widgets/GeneralResultsPage.h"
#include "calc/widgets/GlazingPage.h"
#include "calc/widgets/GrillePage.h"
#include "params/ParameterNames.h"

namespace zef {
namespace {

// Same order as the published names in the first test, and as every expected TextList.
constexpr const char* kFields[] = {"gasConsumptionField", "combustionAirField", "supplyAirField", "exhaustAirField"};

class GeneralResultsPageTest : public PageHost {
protected:
    GeneralResultsPageTest() { ShowHost(); }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const char* field : kFields)
            texts.push_back(FieldText(page_, field));
        return texts;
    }

    GeneralResultsPage page_{calculation_, &host_};
};

using TextList = std::vector<std::string>;

TEST_F(GeneralResultsPageTest, StartsWithZerosAndShowsTheBaseResultsOnRefresh)
{
    // Every field reads 0 until the first Refresh.
    EXPECT_EQ(Texts(), (TextList{"0", "0", "0", "0"}));

    Publish(store_, names::kGasConsumption, 11.9);
    Publish(store_, names::kCombustionAir, 135.7);
    Publish(store_, names::kSupplyAir, 303.7);
    Publish(store_, names::kExhaustAir, 168);
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"11.9", "135.7", "303.7", "168"}));
}

TEST_F(GeneralResultsPageTest, ShowsAnUnwrittenValueAsAnEmptyFieldAndAnyValueAsItsText)
{
    Publish(store_, names::kGasConsumption, 2.0 / 3.0);
    store_.Bind(names::kCombustionAir).Write(DataValue::Text("92"));
    store_.Bind(names::kSupplyAir).Write(DataValue::Integer(-7));
    Refresh(page_);
    // Worked case: 2/3 shows as 0.666666666666667, the text "92" and the integer -7 show as their
    // texts, and the unwritten exhaust air leaves its field empty.
    EXPECT_EQ(Texts(), (TextList{"0.666666666666667", "92", "-7", ""}));
    // A long text is scrolled, shown from its start.
    EXPECT_EQ(Child<QLineEdit>(page_, kFields[0]).cursorPosition(), 0);
}

TEST_F(GeneralResultsPageTest, ShowingThePageBringsItToTheFrontAndReReadsNothing)
{
    // Built after page_ in the same host, so it lies above page_ there.
    GrillePage other(calculation_, &host_);
    other.show();
    // The point (250, 400) falls inside the shared page rectangle 20,327 303x150, so the page
    // owning the widget under it is the page on top.
    const auto onTop = [this](const QWidget& page) {
        QWidget* top = host_.childAt(QPoint(250, 400));
        return top == &page || page.isAncestorOf(top);
    };
    ASSERT_TRUE(onTop(other));
    Publish(store_, names::kGasConsumption, 11.9);
    Refresh(page_);
    // Written after the Refresh: ShowPage must still show 11.9 and must leave the focus where it
    // was.
    Publish(store_, names::kGasConsumption, 99);

    QWidget* focusBefore = QApplication::focusWidget();
    page_.ShowPage();
    EXPECT_TRUE(onTop(page_));
    EXPECT_TRUE(page_.isVisible());
    EXPECT_EQ(FieldText(page_, kFields[0]), "11.9");
    EXPECT_EQ(QApplication::focusWidget(), focusBefore);
}

TEST_F(GeneralResultsPageTest, FieldsAreReadOnlyLightBlueAndLeftAligned)
{
    for (const char* name : kFields) {
        SCOPED_TRACE(name);
        QLineEdit& field = Child<QLineEdit>(page_, name);
        field.setFocus();
        // Typing and erasing a character leaves the field at "0", which holds only because the
        // field is read-only.
        QTest::keyClicks(&field, "5");
        QTest::keyClick(&field, Qt::Key_Backspace);
        EXPECT_EQ(field.text(), "0");
        EXPECT_TRUE(field.isReadOnly());
        EXPECT_EQ(field.palette().color(QPalette::Base), QColor(166, 202, 240));
        EXPECT_TRUE(field.alignment() & Qt::AlignLeft);
        EXPECT_FALSE(field.toolTip().isEmpty());
    }
}

TEST_F(GeneralResultsPageTest, SitsInTheSharedRectangleAndShowsEveryLabelWhole)
{
    // Every result page shares this rectangle in the host.
    EXPECT_EQ(page_.geometry(), QRect(20, 327, 303, 150));
    EXPECT_EQ(page_.title(), "Результат расчета");
    EXPECT_EQ(page_.palette().color(QPalette::Window), QColor(Qt::white));
    ExpectLabelsShowTheirWholeText(page_);
}

TEST(ResultPages, BuildingThemPublishesNothing)
{
    NamedValueStore store;
    RecordingMessages messages;
    BoilerRoomCalculation calculation(store, messages);
    QWidget host;
    GlazingPage glazing(calculation, &host);
    DeflectorPage deflector(calculation, &host);
    GrillePage grille(calculation, &host);
    GeneralResultsPage general(calculation, &host);
    // All nine result names the pages deal with stay unwritten after the four pages are built.
    for (const char* name : {names::kGasConsumption, names::kCombustionAir, names::kSupplyAir, names::kExhaustAir,
                             names::kGrilleFreeSection, names::kGrilleArea, names::kDeflectorDiameter,
                             names::kGlazingSmall, names::kGlazingBuiltIn}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(store.Bind(name).Read().IsEmpty());
    }
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace zef
