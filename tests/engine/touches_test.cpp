#include "engine/input/touches.h"

#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

constexpr Vec2 kSpot{500, 500};
constexpr Vec2 kFarAway{1500, 1500};

class TouchesTest : public EngineTest {
protected:
    TouchesTest() { touches().touch.listen(owner, logAs("global", false)); }

    InputEvent<const TouchEvent&>::Listener logAs(const std::string& name, bool handles) {
        return [=, this](const TouchEvent& event) {
            log += fmt::format("{}:{} ", name, "bmec"[static_cast<int>(event.phase)]);
            last = event;
            return handles;
        };
    }

    Rect& listeningRect(Group& parent, const std::string& name, bool handles = false) {
        Rect& rect = display::newRect(parent, kSpot, {200, 200});
        rect.touch.listen(rect, logAs(name, handles));
        return rect;
    }

    std::string heardOnTouching(Vec2 point) {
        log.clear();
        sim::down(point);
        const std::string heard = log;
        sim::up(point);
        return heard;
    }

    Owner owner;
    std::string log;
    TouchEvent last;
};

TEST_F(TouchesTest, GoesToTheTopmostThenItsAncestorsThenBeneathThenGlobal) {
    Rect& bottom = listeningRect(stage(), "bottom");
    Group& group = display::newGroup(stage());
    group.touch.listen(group, logAs("group", false));
    listeningRect(group, "lower");
    listeningRect(group, "upper");
    display::newRect(stage(), kSpot, {200, 200});
    EXPECT_EQ(heardOnTouching(kSpot), "upper:b group:b lower:b bottom:b global:b ");

    bottom.touch.listen(bottom, [](const TouchEvent&) { return true; });
    bottom.toFront();
    EXPECT_EQ(heardOnTouching(kSpot), "bottom:b ");
}

TEST_F(TouchesTest, HiddenTransparentAndClippedObjectsTakeNothing) {
    Container& container = display::newContainer(stage(), {1000, 1000});
    Rect& rect = listeningRect(container, "rect", true);
    EXPECT_EQ(heardOnTouching({450, 450}), "rect:b ");
    EXPECT_EQ(heardOnTouching({550, 450}), "global:b ");

    rect.setAlpha(0);
    EXPECT_EQ(heardOnTouching({450, 450}), "global:b ");
    rect.isVisible = false;
    rect.isHitTestable = true;
    EXPECT_EQ(heardOnTouching({450, 450}), "rect:b ");
    container.isVisible = false;
    EXPECT_EQ(heardOnTouching({450, 450}), "global:b ");
}

TEST_F(TouchesTest, AFocusFollowsItsFingerAloneUntilItIsHandedOnOrItsHolderEnds) {
    Rect& first = listeningRect(stage(), "first");
    Rect& second = listeningRect(stage(), "second", true);
    sim::down(kSpot);
    const TouchId finger = last.id;
    touches().setFocus(first, finger);
    first.isVisible = false;
    display::newGroup(stage()).insert(first);
    sim::moveTo(kFarAway);
    sim::tap(kFarAway, 2);
    EXPECT_NE(last.id, finger);
    touches().setFocus(second, finger);
    sim::moveTo(kFarAway);
    second.removeSelf();
    sim::up(kFarAway);
    EXPECT_EQ(log, "second:b first:m global:b global:e second:m global:e ");
    EXPECT_EQ(last.start, kSpot);

    touches().setStageFocus(first);
    EXPECT_EQ(heardOnTouching(kFarAway), "first:b ");
}

TEST_F(TouchesTest, MovesMergeAndEveryEndIsObservedEvenOnSuspend) {
    listeningRect(stage(), "rect", true);
    touches().fingerEnded.listen(owner, [this](const TouchEvent&) { log += "ended "; });
    sim::down(kSpot);
    touches().queue(1, TouchPhase::Moved, {510, 500});
    sim::moveTo({520, 500});
    engine().suspend();
    EXPECT_EQ(log, "rect:b rect:m rect:c ended ");
    EXPECT_EQ(last.position, (Vec2{520, 500}));
}

TEST_F(TouchesTest, ATapIsAnEventOfItsOwnAndADragIsNone) {
    std::vector<int> taps;
    listeningRect(stage(), "rect", true).tap.listen(owner, [&](const TapEvent& event) {
        taps.push_back(event.numTaps);
        return true;
    });
    sim::drag({420, 500}, {580, 500});
    sim::tap(kSpot);
    sim::tap(kSpot);
    sim::waitMs(1000);
    sim::tap(kSpot);
    EXPECT_THAT(taps, testing::ElementsAre(1, 2, 1));
}

}  // namespace
}  // namespace tolvo
