/*
 * Checks where the aligner puts objects, and against what: the visible screen, the parent or a
 * given rectangle. One rectangle on the stage is moved through the screen cases in turn, so its
 * anchor and place carry over from step to step. Objects inside a container are measured in its
 * space, but those in the scene's own view count as being on the screen.
 */
#include "devtools/library/aligner.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/display/display.h"
#include "tests/ui/support/ui_test.h"

namespace tolvo::devtools {
namespace {

struct AlignerTest : ui::UiTest {
    Aligner align;
    const Bounds visible = device().info().visibleArea();
    Rect& box = display::newRect(stage(), {}, {200, 100});
};

TEST_F(AlignerTest, EdgesAndCornersOfTheVisibleScreen) {
    align.right(box, 30);
    EXPECT_DOUBLE_EQ(box.contentBounds().xMax, visible.xMax - 30);
    // With its anchor on the left edge, the box of 200 hangs 170 units past the screen's edge for
    // a margin of 30.
    box.setAnchor({0, 0.5});
    align.right(box, 30);
    EXPECT_DOUBLE_EQ(box.contentBounds().xMin, visible.xMax - 30);  // the anchor's point goes there

    box.setAnchor({0.5, 0.5});
    align.topLeft(box, 10, 20);
    EXPECT_DOUBLE_EQ(box.contentBounds().xMin, visible.xMin + 10);
    EXPECT_DOUBLE_EQ(box.contentBounds().yMin, visible.yMin + 20);
    align.bottomRight(box);
    EXPECT_DOUBLE_EQ(box.contentBounds().xMax, visible.xMax);
    EXPECT_DOUBLE_EQ(box.contentBounds().yMax, visible.yMax);
    align.topCenter(box, 40, 50);
    EXPECT_DOUBLE_EQ(box.x(), screen().CX + 40);
    EXPECT_DOUBLE_EQ(box.contentBounds().yMin, visible.yMin + 50);

    align.alignTo("center", box, 5, 6);
    EXPECT_EQ(box.position(), (screen().center() + Vec2{5, 6}));
    // A name that is no alignment leaves the object alone, so the place from the step before is
    // expected again.
    align("upsideDown", box, 99, 99);
    EXPECT_EQ(box.position(), (screen().center() + Vec2{5, 6}));
    EXPECT_DOUBLE_EQ(align.getPercentX(50), visible.width() / 2);
}

TEST_F(AlignerTest, InsideAParentOrAGivenRectangleTheParentsSpaceCounts) {
    Container& panel = display::newContainer(stage(), {1000, 600});
    Rect& child = display::newRect(panel, {}, {100, 50});
    EXPECT_TRUE(isRelativeToParent(child));
    align.topLeft(child, 10, 10);
    // The panel's origin is its middle, so its corner is (-500, -300). Margins of 10 and half the
    // child's size give (-440, -265).
    EXPECT_EQ(child.position(), (Vec2{-500 + 10 + 50, -300 + 10 + 25}));
    // The given size replaces the panel's: its bottom edge is at 100, and half the child's height
    // puts the middle at 75.
    align.bottom(child, 0, Size{400, 200});
    EXPECT_EQ(child.y(), 100 - 25);

    // The margins run top, right, bottom, left. They leave 940 by 560 of the panel's 1000 by 600.
    align.snapToParent(child, 10, 20, 30, 40);
    EXPECT_EQ(child.size(), (Size{1000 - 20 - 40, 600 - 10 - 30}));
    EXPECT_EQ(child.contentBounds().xMin, -500 + 40);
    EXPECT_EQ(child.contentBounds().yMin, -300 + 10);
}

TEST_F(AlignerTest, AnObjectInTheScreensOwnViewIsPlacedAgainstTheScreen) {
    ui::MyScene& scene = enter();
    Rect& onScreen = display::newRect(scene.view(), {}, {200, 100});
    EXPECT_FALSE(isRelativeToParent(onScreen));
    EXPECT_FALSE(isRelativeToParent(box));
    align.left(onScreen);
    EXPECT_DOUBLE_EQ(onScreen.contentBounds().xMin, visible.xMin);
}

}  // namespace
}  // namespace tolvo::devtools
