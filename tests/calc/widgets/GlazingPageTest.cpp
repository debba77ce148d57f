/*
 * Checks the glazing page: two read-only fields showing the small-room and built-in-room glazing
 * areas read from the store on Refresh. It covers the zeros before the first Refresh, which store
 * values each field takes, and the page's rectangle and hint.
 */
#include "PageTestSupport.h"
#include "calc/widgets/GlazingPage.h"
#include "params/ParameterNames.h"

namespace zef {
namespace {

class GlazingPageTest : public PageHost {
protected:
    GlazingPageTest() { ShowHost(); }

    std::vector<std::string> Texts() const
    {
        return {FieldText(page_, "smallRoomsField"), FieldText(page_, "builtInRoomsField")};
    }

    GlazingPage page_{calculation_, &host_};
};

using TextList = std::vector<std::string>;

TEST_F(GlazingPageTest, ShowsTheTwoGlazingAreasOnRefresh)
{
    // Both fields read 0 until the first Refresh.
    EXPECT_EQ(Texts(), (TextList{"0", "0"}));
    Publish(store_, names::kGlazingSmall, 1.68);
    Publish(store_, names::kGlazingBuiltIn, 2.8);
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"1.68", "2.8"}));
}

TEST_F(GlazingPageTest, TakesNumberTextsAndTheEmptyTextButNoOtherText)
{
    Publish(store_, names::kGlazingSmall, 1.68);
    Publish(store_, names::kGlazingBuiltIn, 2.8);
    Refresh(page_);
    // An empty value clears the small-room field. The comma text "1,5" is refused, so the built-in
    // field keeps 2.8 from the refresh before.
    store_.Bind(names::kGlazingSmall).Write(DataValue());
    store_.Bind(names::kGlazingBuiltIn).Write(DataValue::Text("1,5"));
    Refresh(page_);
    EXPECT_EQ(Texts(), (TextList{"", "2.8"}));
}

TEST_F(GlazingPageTest, LooksAsLaidOut)
{
    EXPECT_EQ(page_.geometry(), QRect(20, 327, 303, 150));
    for (const char* name : {"smallRoomsField", "builtInRoomsField"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Child<QLineEdit>(page_, name).isReadOnly());
    }
    // The hint is checked character for character.
    EXPECT_EQ(Child<QLineEdit>(page_, "builtInRoomsField").toolTip(),
              "площадь остекления для для котельных-встороенных, пристроенных и крышных.");
    ExpectLabelsShowTheirWholeText(page_);
}

}  // namespace
}  // namespace zef
