/*
 * Sends simulated fingers to two rectangles and checks the two records kept of them.
 * TouchRecordMgr counts fingers by the object they went down on, while TouchManager lets one
 * object hold a finger and passes its later phases there. The hard cases are fingers whose lift
 * does not reach the listener in the usual way, because another object swallows it, a filter is on
 * or the object is unregistered. The records must come out even all the same.
 */
#include <gmock/gmock.h>

#include "foundation/graphics/display_ext.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

// The rectangles are 200 across and 500 apart, so no point is in both, and kNowhere is in neither.
constexpr Vec2 kLeft{0, 0};
constexpr Vec2 kRight{500, 0};
constexpr Vec2 kNowhere{1000, 1000};

struct TouchBooksTest : FoundationTest {
    /// A listener that notes the phases it hears and takes each finger's focus from the TouchManager.
    TouchFocus::Listener grabbing() {
        return [this](const FocusedTouch& event) {
            if (event.phase == Began) TouchManager().setFocus(*event.target, event.id);
            // The event was made before the focus was set, so Began still reads as unfocused and
            // every later phase as focused.
            EXPECT_EQ(event.isFocused, event.phase != Began);
            EXPECT_EQ(event.target, &left);
            heard.push_back(event.phase);
            return true;
        };
    }

    Rect& left = display::newRect(stage(), kLeft, {200, 200});
    Rect& right = display::newRect(stage(), kRight, {200, 200});
    std::vector<TouchPhase> heard;
};

TEST_F(TouchBooksTest, FingersAreBookedWhereTheyWentDownBeforeTheListenerHears) {
    std::vector<int> counts;
    TouchRecordMgr().addTableListener(left, [&](const TouchEvent&) {
        counts.push_back(TouchRecordMgr().getTargetTouchCount(&left));
        return true;
    });
    TouchRecordMgr().addFunctionListener(right, TOUCH_BLOCKER);
    sim::down(kLeft, 1);
    sim::down(kRight, 2);
    sim::down(kNowhere, 3);
    sim::moveTo({10, 20}, 1);
    // An event sent by hand reaches the listener, as the third 1 in `counts`, but adds no finger
    // to the total of 3.
    sendTouch(left, {.phase = Began});

    EXPECT_EQ(TouchRecordMgr().getAllTouchCount(), 3);
    EXPECT_EQ(TouchRecordMgr().getTargetTouchEvents(&left).at(0).position, (Vec2{10, 20}));
    EXPECT_TRUE(TouchRecordMgr().getTargetTouchEvents(&right).empty());
    // The finger on the removed object must not pass for one that went down on nothing. Only
    // finger 3 did, so the count for nullptr is 1.
    right.removeSelf();
    EXPECT_EQ(TouchRecordMgr().getTargetTouchCount(nullptr), 1);
    // The finger is taken off the record before the listener runs, so its last count is 0.
    sim::up(kLeft, 1);
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 0));
}

TEST_F(TouchBooksTest, ASwallowedLiftStillUnbooksItsFinger) {
    right.touch.listen(right, TOUCH_BLOCKER);
    // The drag ends on an object that swallows the lift and was never registered with the record.
    sim::drag(kNowhere, kRight);
    EXPECT_EQ(TouchRecordMgr().getAllTouchCount(), 0);
}

TEST_F(TouchBooksTest, AFilterSilencesSeveralFingersButNotTheEndOfAHeldOne) {
    const auto listener = [&](const TouchEvent& event) {
        touches().setFocus(left, event.id);
        heard.push_back(event.phase);
        return true;
    };
    // Finger 1 goes down alone and is heard. With three fingers down, the Began of the others and
    // the move of the first are silenced, but its lift still arrives, so the listener can let go
    // of what it holds.
    TouchRecordMgr().addTableListener(left, listener, [](const DisplayObject&) { return true; });
    for (const PointerId finger : {1, 2, 3}) sim::down(kLeft, finger);
    sim::moveTo({5, 5}, 1);
    sim::up(kLeft, 1);
    EXPECT_THAT(heard, ElementsAre(Began, Ended));
}

TEST_F(TouchBooksTest, AFocusedFingerReachesItsHolderOverOtherObjectsAndOverNone) {
    TouchManager().registerObject(left, grabbing());
    // Registering the same object again must not make it hear each phase twice.
    TouchManager().registerObject(left, grabbing());
    // The finger passes over this object while `left` holds it, so a call to this listener would
    // be a wrong delivery.
    TouchManager().registerObject(right, [](const FocusedTouch&) -> bool { throw Error("not the holder"); });
    sim::down(kLeft);
    const TouchId finger = TouchManager().getActiveTouches(left).at(0);
    EXPECT_FALSE(TouchManager().canFocus(finger, right));
    sim::moveTo(kRight);
    sim::up(kNowhere);
    EXPECT_THAT(heard, ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(TouchManager().getFocusTarget(finger), nullptr);
}

TEST_F(TouchBooksTest, AHolderWhoseLiftIsSwallowedHearsACancel) {
    TouchManager().registerObject(left, grabbing());
    right.touch.listen(right, TOUCH_BLOCKER);
    sim::down(kLeft);
    sim::up(kRight);
    // The lift itself is swallowed by `right`, so the holder gets Cancelled in place of Ended and
    // is not left waiting.
    EXPECT_THAT(heard, ElementsAre(Began, Cancelled));
    EXPECT_EQ(TouchManager().getActiveTouchesCount(left), 0);
}

TEST_F(TouchBooksTest, UnregisteringCancelsEachHeldFinger) {
    TouchManager().registerObject(left, grabbing());
    // This call leaves the registration of `left` in force, as the two Began phases show.
    TouchManager().unregister(left, right);
    sim::down(kLeft, 1);
    sim::down(kLeft, 2);
    TouchManager().unregister(left);
    // Both fingers were cancelled above, so this lift is no longer passed on.
    sim::up(kLeft, 1);
    EXPECT_THAT(heard, ElementsAre(Began, Began, Cancelled, Cancelled));
    EXPECT_TRUE(left.touch.empty());
}

TEST_F(TouchBooksTest, AGestureManagerHearsFirstAndMayHoldEventsBack) {
    struct Counting : GestureManager {
        void touch(const FocusedTouch&) override { ++count; }
        int count = 0;
    } gestures;
    gestures.view = left;
    gestures.shouldDelayEndedTouches = true;
    TouchManager().registerGestureMgr(gestures);
    EXPECT_THROW(TouchManager().registerGestureMgr(gestures), Error);
    TouchManager().registerObject(left, grabbing());
    sim::tap(kLeft);
    // The gesture manager hears both phases of the tap, while the object gets only Began because
    // the end is held back.
    EXPECT_EQ(gestures.count, 2);
    EXPECT_THAT(heard, ElementsAre(Began));
}

}  // namespace
}  // namespace tolvo
