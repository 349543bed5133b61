/*
 * Checks controls that follow a finger, such as draggables, joysticks, wheels and sliders, along
 * with endless rows, tabs and taps in lists. Each is a component added to a display object,
 * usually the knob at kB, and its callbacks write numbers or words to the log for comparison. The
 * expected numbers follow from the geometry of the touches and from simulated frames of a sixtieth
 * of a second.
 */
#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "tests/ui/buttons/button_rig.h"
#include "ui/components/endless_moving.h"
#include "ui/components/tab_control.h"
#include "ui/components/tap.h"
#include "ui/components/tap_books.h"
#include "ui/controls/draggable.h"
#include "ui/controls/joystick.h"
#include "ui/controls/slider.h"
#include "ui/controls/steer.h"
#include "ui/views/scroll_view.h"

namespace tolvo::ui {
namespace {

struct Controls : ButtonRig {
    /// A point on the knob's rim.
    static Vec2 rim(double degrees) { return kB + rotated({90, 0}, degrees); }

    Tap& addTap(DisplayObject& item) {
        return component::add<Tap>(item, {.onTapBegan = [this](Tap&) { note("began"); },
                                          .onTapEnded = [this](Tap&) { note("ended"); },
                                          .onTapCancelled = [this](Tap&) { note("cancelled"); }});
    }

    // Made by the fixture before a case adds anything, so it lies beneath whatever the case puts
    // into view.
    Rect& knob = display::newRect(view, kB, {200, 200});
};

TEST_F(Controls, ADraggableFollowsItsLatestFingerInItsParentsSpace) {
    view.setScale(2);
    component::add<Draggable>(
        knob, {.onBegan = [this](auto&) { note("began"); }, .onEnded = [this](auto&) { note("ended"); }});
    // Touches are in content space and the view is scaled by 2, so a drag of 800 moves the knob by
    // 400.
    sim::drag(kB * 2, kB * 2 + Vec2{0, 800}, 1);
    EXPECT_EQ(knob.position(), (kB + Vec2{0, 400}));
    EXPECT_EQ(heard(), "began ended");

    const Vec2 at = knob.localToContent();
    sim::down(at, 1);
    // The second finger takes the knob over. From here on the first one moves nothing, and its 100
    // units of content give 50 in the view.
    sim::down(at, 2);
    sim::moveTo(kA, 1);
    sim::moveTo(at + Vec2{100, 0}, 2);
    sim::cancel(2);
    sim::up(kA, 1);
    EXPECT_EQ(knob.position(), (kB + Vec2{50, 400}));
    // Neither the cancel nor the lift of the finger that lost the knob counts as an end.
    EXPECT_EQ(heard(), "began began");
}

// Small turns are held back and added up: 2 and 4 degrees move nothing, 6 are applied and reported
// at once.
TEST_F(Controls, AJoystickAddsSmallTurnsUp) {
    component::add<Joystick>(
        knob, {.base = knob, .radius = 90, .onControl = [this](const JoystickEvent& event) {
                   note(fmt::format("{:.0f} {:.2f} {:.0f}", event.deltaAngle, event.deltaArcLength, event.deltaTime));
               }});
    sim::down(rim(177));
    // The step from 179 to 181 crosses the half turn, where an angle may jump to -179; it has to
    // count as +2, not as -358.
    for (const double angle : {179, 181}) sim::moveTo(rim(angle));
    EXPECT_EQ(knob.rotation(), 0);
    sim::moveTo(rim(183));
    EXPECT_NEAR(knob.rotation(), 6, 1e-9);
    // The arc is 6 degrees on a radius of 90: 6 * pi / 180 * 90 = 9.42. The time spans all three
    // moves, 3 * 16.7 = 50 ms, not just the last.
    EXPECT_EQ(heard(), "6 9.42 50");

    // Sent to the knob directly with the present time, one frame after the last report. Going from
    // 183 back to 173 is enough to be reported at once, with negative signs.
    sendTouch(knob, {.phase = TouchPhase::Moved, .position = rim(173), .time = gameClock().now()});
    EXPECT_EQ(heard(), "-10 -15.71 17");
}

TEST_F(Controls, AWheelReportsWhereItStoodStopsPastItsLimitAndSpringsBack) {
    component::add<Steer>(knob, {.onControl = [this](const SteerEvent& event) {
                              note(fmt::format("{}:{:.1f}", event.direction, event.value));
                          }});
    sim::down(rim(0));
    // A report tells the state before its own move, so each value belongs to the angle before it:
    // 35 / 70 = 0.5 and 84 / 70 = 1.2. The 7 degrees still give 0.0. At 84 the wheel is past its
    // limit, so the move to 120 no longer turns it.
    for (const double angle : {7, 35, 84, 120}) sim::moveTo(rim(angle));
    EXPECT_EQ(heard(), "0:0.0 1:0.0 1:0.5 1:1.2");
    EXPECT_NEAR(knob.rotation(), 84, 1e-9);
    // The refused move still counts for the finger: from 120 to 1 is -119, which takes the wheel
    // from 84 to -35, and the next report gives -35 / 70 = -0.5.
    for (const double angle : {1, 0}) sim::moveTo(rim(angle));
    sim::up(rim(0));
    EXPECT_EQ(heard(), "1:1.2 -1:-0.5 0:0.0");
    sim::waitMs(300);
    EXPECT_EQ(knob.rotation(), 0);
}

TEST_F(Controls, ASliderWithoutWidthIsVerticalAndForgetsItsListenersWhenDisabled) {
    auto& slider = component::add<Slider>(
        knob, {.region = Bounds::between(kB, kB + Vec2{0, 400}), .onControl = [this](const SliderEvent& event) {
                   note(fmt::format("{}/{}", event.value, event.deltaDistance));
               }});
    sim::down(kB);
    // The region has height only, so the 300 units sideways are ignored and 100 / 400 gives 0.25.
    sim::moveTo(kB + Vec2{300, 100});
    // Held at the end of the region: the value stops at 1 and the distance is the 300 really
    // travelled.
    sim::moveTo(kB + Vec2{0, 900});
    EXPECT_EQ(heard(), "0.25/100 1/300");
    EXPECT_EQ(knob.position(), (kB + Vec2{0, 400}));

    // Disabled with the finger still down, so the focus has to be given up here. Enabled again,
    // the slider moves but has no one to report to.
    slider.disable();
    EXPECT_FALSE(slider.isFocused());
    slider.enable();
    sim::drag(knob.position(), kB);
    EXPECT_NEAR(knob.y(), kB.y, 1e-9);
    EXPECT_EQ(heard(), "");
}

TEST_F(Controls, ASteppedSliderReportsEachNewStepOnceAndSnaps) {
    component::add<SliderStick>(
        knob, {.region = Bounds::between(kB, kB + Vec2{400, 0}), .level = 4, .onControl = [this](const auto& event) {
                   note(fmt::format("{}/{}", event.level, event.value));
               }});
    sim::down(kB);
    // Four steps over 400 units are 100 apart and the nearest one counts: 40 is still step 0, 130
    // and 149 are step 1, 151 is step 2. Only a change is reported.
    for (const double x : {40, 130, 149, 151, 130}) sim::moveTo(kB + Vec2{x, 0});
    sim::up(kB + Vec2{130, 0});
    sim::waitMs(300);
    EXPECT_EQ(heard(), "1/0.25 2/0.5 1/0.25");
    // After the lift at 130 the knob slides to its step at 100.
    EXPECT_EQ(knob.x(), kB.x + 100);
}

// Refused are a slider with no region, with a single point or with its top below its bottom, a
// stick without steps, and components whose target or options give them nothing to work with.
TEST_F(Controls, WhatLeavesNoRangeIsRefused) {
    const Bounds way{0, 0, 400, 0};
    EXPECT_THROW(component::add<Slider>(knob), Error);
    EXPECT_THROW(component::add<Slider>(knob, {.region = Bounds{5, 5, 5, 5}}), Error);
    EXPECT_THROW(component::add<Slider>(knob, {.region = Bounds{0, 9, 400, 0}}), Error);
    EXPECT_THROW(component::add<SliderStick>(knob, {.region = way, .level = 0}), Error);
    EXPECT_THROW(component::add<Steer>(knob, {.initAngle = 70}), Error);
    EXPECT_THROW(component::add<Joystick>(knob), Error);
    EXPECT_THROW(component::add<EndlessMoving>(knob), Error);
    EXPECT_THROW(component::add<TapControl>(knob), Error);
    // A refused component must not stay attached to its target.
    EXPECT_EQ(component::get<Component>(knob), nullptr);
}

TEST_F(Controls, AnEndlessRowKeepsTheScreenCoveredEitherWay) {
    for (const int direction : {-1, 1}) {
        // As few tiles as cover the screen with one of them gone off it.
        Group& row = display::newGroup(view);
        const int tiles = static_cast<int>(std::ceil(screen().RW / 990)) + 1;
        for (int tile = 0; tile < tiles; ++tile) {
            // Tiles are 1000 wide but 990 apart, so neighbours overlap by 10 and no gap shows. The
            // row is centred: three tiles lie at -990, 0 and 990 from the middle.
            display::newRect(row, {screen().CX + (tile - (tiles - 1) / 2.0) * 990, 0}, {1000, 100});
        }
        component::add<EndlessMoving>(row, {.direction = direction, .speed = -8});
        for (int frame = 0; frame < 1000; ++frame) {
            sim::runFrames(1);
            // One frame moves the row by 8, which is the gap allowed at either edge.
            ASSERT_LE(row.contentBounds().xMin, screen().L + 8);
            ASSERT_GE(row.contentBounds().xMax, screen().R - 8);
        }
        // 1000 frames of 8 units. The direction alone decides the way; the negative speed does not
        // turn it round.
        EXPECT_EQ(row.x(), direction * 8000);
        row.removeSelf();
    }
}

TEST_F(Controls, OneTabIsAlwaysCurrent) {
    Group& bar = display::newGroup(view);
    for (const auto& [name, at] : {std::pair{"a", kA}, {"b", kB}, {"c", kC}})
        display::newRect(bar, at, {200, 200}).name = name;
    const auto& tabs = component::add<TapControl>(
        bar, {.onTriggered =
                  [this](DisplayObject& tab, DisplayObject* previous) {
                      note(tab.name + "<" + (previous ? previous->name : ""));
                      return true;
                  },
              .otherTabsCall = [this](DisplayObject& tab, DisplayObject*) { note("-" + tab.name); }});
    // Adding the component selects the first tab at once, with no previous one, and then calls the
    // other tabs in order.
    EXPECT_EQ(heard(), "a< -b -c");
    EXPECT_EQ(tabs.getPreviousTab(), tabs.getCurrentTab());

    // The knob lies under tab "b". If the tab let the tap through, "began" would show up in the
    // log.
    addTap(knob);
    sim::tap(kB);
    // Tapping the current tab again reports nothing and leaves "a" as the previous tab.
    sim::tap(kB);
    EXPECT_EQ(heard(), "b<a -a -c");
    EXPECT_EQ(tabs.getPreviousTab()->name, "a");
}

TEST_F(Controls, ATapInAListCountsUnlessTheListScrolls) {
    Group& content = display::newGroup(view);
    for (int index = 0; index < 9; ++index) display::newRect(content, {index * 300.0, 0}, {280, 280});
    DisplayObject& item = content.child(2);
    addTap(item);
    ui_new::newScrollView(view, {.size = {1200, 300}}, content).setPosition(kAway);

    sim::tap(item.localToContent());
    // The end of a tap is settled a frame after the lift, once it is clear whether the list has
    // scrolled.
    sim::runFrames(1);
    EXPECT_EQ(heard(), "began ended");
    sim::drag(item.localToContent(), item.localToContent() - Vec2{400, 0});
    sim::waitMs(100);
    EXPECT_EQ(heard(), "began cancelled");
    // Both books have to be empty once the touches are over, or entries would pile up with each
    // tap.
    EXPECT_TRUE(TapBooks::get().eidDictionary.empty());
    EXPECT_TRUE(TapBooks::get().eidUpdate.empty());
}

TEST_F(Controls, ATapIsCancelledByALiftElsewhereAndByRemoval) {
    addTap(knob);
    sim::drag(kB, kAway);
    sim::runFrames(1);
    EXPECT_EQ(heard(), "began cancelled");
    // No timer may go on running for a tap that is over.
    EXPECT_EQ(timers().activeCount(), 0);

    sim::down(kB);
    knob.removeSelf();
    // Removal cancels at once, without waiting for a frame. The finger is still down, and its
    // entry stays in the book, marked as cancelled.
    EXPECT_EQ(heard(), "began cancelled");
    EXPECT_THAT(TapBooks::get().eidDictionary, testing::ElementsAre(testing::Pair(testing::_, TapState::Cancelled)));
}

}  // namespace
}  // namespace tolvo::ui
