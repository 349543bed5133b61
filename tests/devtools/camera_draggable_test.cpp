/*
 * Checks the touch handle that draggable() gives a camera as its focus object: it moves against
 * the finger, stays within its bounds, follows its parent's scale and goes away with the camera.
 */
#include "devtools/library/camera_draggable.h"

#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo::devtools::camera_draggable {
namespace {

constexpr Vec2 kStart{1000, 1400};

struct CameraDraggableTest : FoundationTest {
    // Gives the view a size, which the handle takes over.
    CameraDraggableTest() { display::newRect(view, {}, {1600, 1200}); }

    Rect& handle() const { return dynamic_cast<Rect&>(*camera.getFocusObject()); }

    Group& world = display::newGroup(stage());
    Group& view = display::newGroup(world);
    Camera& camera = view.attach<Camera>(view);
};

TEST_F(CameraDraggableTest, TheHandleMovesAgainstTheFingerWithinItsBounds) {
    draggable(camera, view, DragBounds{.left = kStart.x - 150}, kStart);
    Rect& dragged = handle();
    EXPECT_EQ(dragged.parent(), &world);
    EXPECT_EQ(dragged.position(), kStart);
    EXPECT_EQ(dragged.size(), view.size());
    EXPECT_LT(dragged.fillColor.a, 0.01);

    // The handle goes from 1000 to 900. At 1600 by 1200 it still covers kStart after such moves,
    // so every drag here can begin there.
    sim::drag(kStart, kStart + Vec2{100, 40});
    EXPECT_NEAR(dragged.x(), kStart.x - 100, 1e-9);
    EXPECT_NEAR(dragged.y(), kStart.y - 40, 1e-9);
    sim::drag(kStart, kStart + Vec2{100, 0});
    // 900 - 100 = 800 would pass the bound of 850. The next drag counts from the held place: 850 +
    // 300 = 1150.
    EXPECT_EQ(dragged.x(), kStart.x - 150);  // held at `left`
    sim::drag(kStart, kStart - Vec2{300, 0});
    EXPECT_NEAR(dragged.x(), kStart.x + 150, 1e-9);  // no `right`: free
}

TEST_F(CameraDraggableTest, AMoveIsScaledByTheParentAndTheDragEndsWithTheCamera) {
    world.setScale(2);
    // 1000 * 2 - 1000 = 1000 and 1400 * 2 - 1400 = 1400.
    world.setPosition({-1000, -1400});  // keeps the start point on the screen
    draggable(camera, view, {}, kStart);
    Rect& dragged = handle();
    const Vec2 onScreen = dragged.localToContent();
    sim::drag(onScreen, onScreen + Vec2{100, 0});
    // 100 on the screen is 100 / 2 = 50 in a parent of scale 2.
    EXPECT_NEAR(dragged.x(), kStart.x - 50, 1e-9);

    const Handle<Rect> kept = dragged;
    const int listeners = touches().touch.count();
    camera.removeSelf();
    sim::runFrames(1);
    // The handle object must be gone as well, not just its listeners.
    EXPECT_FALSE(kept);
    EXPECT_LE(touches().touch.count(), listeners);
    EXPECT_EQ(world.numChildren(), 0);
}

}  // namespace
}  // namespace tolvo::devtools::camera_draggable
