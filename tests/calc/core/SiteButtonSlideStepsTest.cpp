// The site button's slide as both windows step it: from -215 by 2 px a tick to rest at 111.

#include <gtest/gtest.h>

#include "calc/core/SiteButtonSlideSteps.h"

namespace zef {
namespace {

TEST(SiteButtonSlideSteps, StepsFromTheLeftEdgeToItsRestInTheButtonsRow)
{
    struct Case {
        int ticks;  // after a restart
        int position;
        bool running;
    };
    const Case cases[] = {
        {1, -213, true},   {2, -211, true},   {162, 109, true},
        {163, 111, false}, {200, 111, false},  // ticks after the end leave it at rest
    };
    for (const Case& c : cases) {
        SiteButtonSlideSteps slide;
        slide.Restart();
        int position = 0;
        for (int tick = 0; tick < c.ticks; ++tick)
            position = slide.Tick();
        EXPECT_EQ(position, c.position) << c.ticks << " ticks";
        EXPECT_EQ(slide.Running(), c.running) << c.ticks << " ticks";
    }
    EXPECT_EQ(SiteButtonSlideSteps::kEndPosition, 111);
    EXPECT_EQ(SiteButtonSlideSteps::kTickIntervalMs, 10);
}

TEST(SiteButtonSlideSteps, RestsUntilStartedAndStartsOverFromTheLeftEdge)
{
    SiteButtonSlideSteps slide;
    EXPECT_FALSE(slide.Running());
    EXPECT_EQ(slide.Tick(), -215);  // never started: nothing moves

    slide.Restart();
    for (int tick = 0; tick < 50; ++tick)
        slide.Tick();
    slide.Restart();  // in the middle of a slide
    EXPECT_TRUE(slide.Running());
    EXPECT_EQ(slide.Tick(), -213);
}

}  // namespace
}  // namespace zef
