/*
 * Checks the deflector result page in a shown host: the computed diameter read from the store, the
 * deflector count picked with the page's count selector, and the standard diameter proposed for
 * that count. Each test publishes a value under the deflector diameter name, then calls the host's
 * Refresh, which refreshes the calculation's selections before the page. It then reads the three
 * fields as texts. Arrow clicks change the count and the proposal without a new Refresh, and a
 * later Refresh keeps the count chosen before it.
 */
#include <algorithm>

#include "PageTestSupport.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/DeflectorPage.h"
#include "params/ParameterNames.h"

namespace zef {
namespace {

class DeflectorPageTest : public PageHost {
protected:
    DeflectorPageTest() { ShowHost(); }

    // Takes any DataValue rather than only a real, so the tests can also publish texts and failure
    // markers.
    void PublishDiameter(const DataValue& value) { store_.Bind(names::kDeflectorDiameter).Write(value); }

    // Always computed, count, required: every expected TextList below follows this order.
    std::vector<std::string> Texts() const
    {
        return {FieldText(page_, "computedDiameterField"), FieldText(page_, "countField"),
                FieldText(page_, "requiredDiameterField")};
    }

    // Members of PageHost are built before those of this derived class, so the store, the
    // calculation and the host exist when the page is built.
    DeflectorPage page_{calculation_, &host_};
};

using TextList = std::vector<std::string>;

TEST_F(DeflectorPageTest, BeforeTheFirstRefreshTheCountCannotChange)
{
    // Before any Refresh the selector is disabled, so the arrow click below leaves the count at 1
    // and the proposal at 0.
    EXPECT_EQ(Texts(), (TextList{"0", "1", "0"}));
    EXPECT_FALSE(page_.findChild<CountSelector*>()->isEnabled());
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(Texts(), (TextList{"0", "1", "0"}));
}

TEST_F(DeflectorPageTest, ProposesADiameterForEachCountOfTheDefaults)
{
    PublishDiameter(DataValue::Real(243.7578));
    Refresh(page_);
    // Worked case: 243.7578 mm with one deflector proposes 250. Each raise proposes 200, 150 and
    // 125 for two, three and four. The fourth raise finds the count already at 4, which is why
    // std::min caps the expected count and the last proposal repeats 125.
    EXPECT_EQ(Texts(), (TextList{"243.7578", "1", "250"}));
    const char* const proposals[] = {"200", "150", "125", "125"};
    for (int click = 0; click < 4; ++click) {
        SCOPED_TRACE(click);
        ClickArrow(page_, "raiseArrow");
        EXPECT_EQ(Texts(), (TextList{"243.7578", std::to_string(std::min(click + 2, 4)), proposals[click]}));
    }
    // From four, three lowers reach one and the fourth stops at that limit. The proposal goes back
    // to 250.
    for (int click = 0; click < 4; ++click)
        ClickArrow(page_, "lowerArrow");
    EXPECT_EQ(Texts(), (TextList{"243.7578", "1", "250"}));
    // Ordinary numbers never bring up an evaluator message.
    EXPECT_TRUE(messages_.shown.empty());
}

// Above the largest standard diameter the field says that none fits, with a hint to raise the
// count while that helps; never the diameter of the room before.
TEST_F(DeflectorPageTest, ARefreshUsesTheCountChosenBeforeAndAboveTheLargestSaysThatNoneFits)
{
    // Read before any Refresh, so the checks below can show that the hint goes back to it once
    // some diameter fits again.
    const QString usualHint = Child<QLineEdit>(page_, "requiredDiameterField").toolTip();
    PublishDiameter(DataValue::Real(1300));
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"1300", "1", "не найден"}));
    EXPECT_EQ(Child<QLineEdit>(page_, "requiredDiameterField").toolTip(),
              "Ни один стандартный диаметр дефлектора не подходит: увеличьте количество дефлекторов.");
    const QLineEdit& required = Child<QLineEdit>(page_, "requiredDiameterField");
    // The not-found text must fit in the field's width less six pixels.
    EXPECT_LE(required.fontMetrics().horizontalAdvance(required.text()), required.width() - 6) << "the whole text";
    ClickArrow(page_, "raiseArrow");
    // At two deflectors, 1300 gets 1000 and the usual hint again.
    EXPECT_EQ(Texts(), (TextList{"1300", "2", "1000"}));
    EXPECT_EQ(Child<QLineEdit>(page_, "requiredDiameterField").toolTip(), usualHint);

    PublishDiameter(DataValue::Real(300));
    // The Refresh keeps the count of 2 chosen above, so 300 gets 250 rather than the one-deflector
    // proposal.
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"300", "2", "250"}));

    PublishDiameter(DataValue::Real(2400));
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"2400", "2", "не найден"}));

    // Above twice the largest, even four deflectors find none: the hint says what else can be done.
    const QString noStandardDeflector =
        "Ни один стандартный диаметр дефлектора не подходит даже при 4 дефлекторах: "
        "примените нестандартный дефлектор или предусмотрите больше вытяжных шахт.";
    // 2500 gets the no-standard hint at once. Raising the count to four keeps both the not-found
    // text and that hint.
    PublishDiameter(DataValue::Real(2500));
    Refresh(page_);
    EXPECT_EQ(Child<QLineEdit>(page_, "requiredDiameterField").toolTip(), noStandardDeflector);
    ClickArrow(page_, "raiseArrow");
    ClickArrow(page_, "raiseArrow");
    EXPECT_EQ(Texts(), (TextList{"2500", "4", "не найден"}));
    EXPECT_EQ(Child<QLineEdit>(page_, "requiredDiameterField").toolTip(), noStandardDeflector);
}

TEST_F(DeflectorPageTest, AnUnwrittenDiameterShowsEmptyAndProposesTheSmallest)
{
    // With nothing written, the computed field is empty and the proposal is 16, the smallest
    // diameter.
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"", "1", "16"}));
}

TEST_F(DeflectorPageTest, AFormulaErrorShowsTheEvaluatorsMessageAndChoosesNothing)
{
    PublishDiameter(DataValue::Real(345.6));
    Refresh(page_);
    ASSERT_EQ(FieldText(page_, "requiredDiameterField"), "350");

    // A failure marker records exactly one message, with its caption and the evaluator's text. The
    // required field keeps the 350 it got from 345.6 on the refresh before.
    PublishDiameter(DataValue::FailureMarker(1));
    Refresh(page_);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].caption, "String-Debug");
    EXPECT_EQ(messages_.shown[0].text, "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 5");
    EXPECT_EQ(FieldText(page_, "requiredDiameterField"), "350");
}

TEST_F(DeflectorPageTest, TheComputedDiameterFieldTakesOnlyNumberTexts)
{
    PublishDiameter(DataValue::Real(243.7578));
    Refresh(page_);
    PublishDiameter(DataValue::Text("abc"));
    Refresh(page_);
    // The field returns to its last number text; the formula reads the text as 0.
    EXPECT_EQ(Texts(), (TextList{"243.7578", "1", "16"}));
}

TEST_F(DeflectorPageTest, LooksAsLaidOut)
{
    const CountSelector& selector = *page_.findChild<CountSelector*>();
    // Pins the selector's rectangle within the page.
    EXPECT_EQ(selector.geometry(), QRect(197, 48, 33, 20));
    EXPECT_EQ(selector.toolTip(), "Выберите необходимое количество дефлекторов");
    EXPECT_TRUE(Child<QLineEdit>(page_, "countField").font().bold());
    // Exactly one label, as well as the field, may carry the per-deflector hint.
    int labelsWithHint = 0;
    for (const QLabel* label : page_.findChildren<QLabel*>())
        labelsWithHint += label->toolTip() == "диаметр одного дефлектора." ? 1 : 0;
    EXPECT_EQ(labelsWithHint, 1);
    ExpectLabelsShowTheirWholeText(page_);
}

}  // namespace
}  // namespace zef
