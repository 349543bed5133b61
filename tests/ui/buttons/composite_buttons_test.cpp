/*
 * Checks controls put together from several buttons or from a button and an animation: bars,
 * switches, confirmations, bounces and panels that hide. Timers and transitions run on simulated
 * time, so a case touches something, waits a set number of milliseconds or frames, and then looks
 * at positions, visible pictures and the log. Several cases also compare the engine's counts
 * before and after, because such a control must take its timers, listeners and covers with it when
 * it is removed.
 */
#include "foundation/graphics/display_ext.h"
#include "tests/ui/buttons/button_rig.h"
#include "ui/buttons/hide_button.h"
#include "ui/buttons/plain_button.h"
#include "ui/buttons/widget.h"
#include "ui/buttons/widget_helper.h"

namespace tolvo::ui {
namespace {

struct CompositeButtonsTest : ButtonRig {
    /// Three entries, of which the second starts selected.
    ButtonBar& makeBar(BarMode mode) {
        // An entry's id is its index, so kA, kB and kC become 0, 1 and 2, and a press writes that
        // number to the log. The over picture is drawn 100 units above its entry.
        std::vector<ButtonBarEntry> entries;
        for (const Vec2 at : {kA, kB, kC}) {
            entries.push_back({.x = at.x,
                               .y = at.y,
                               .defaultImage = back,
                               .overImage = play,
                               .offsetY = -100,
                               .selected = at == kB,
                               .onPress = [this](const BarButton& entry) { note(std::to_string(entry.id)); }});
        }
        return newButtonBar(view, entries, mode);
    }

    // As members, both managers are built after the rig that owns view and destroyed before it, so
    // view outlives them.
    TimerManager timerMgr{view};
    TransitionManager transMgr{view};
};

TEST_F(CompositeButtonsTest, ABarSelectsAsAFingerGoesDownWhateverOtherFingersDo) {
    ButtonBar& bar = makeBar(BarMode::Default);
    sim::down(kA, 1);
    sim::down(kC, 2);
    bar.entry(1).canTouch = false;
    sim::tap(kB, 3);
    // The leading 1 comes from building the bar, which reports the entry that starts selected. The
    // two fingers add 0 and 2 as they go down, and the tap on the muted entry adds nothing.
    EXPECT_EQ(heard(), "1 0 2");
    EXPECT_EQ(sim::findLeaf(play)->center(), kC - Vec2(0, 100));

    bar.clearCurrent();
    bar.selectAgain();
    // Between them, the two calls report entry 2 once and leave no over picture showing.
    EXPECT_FALSE(sim::findLeaf(play));
    // Goes back to the entry that was selected at the start, although canTouch is still false for
    // it: that flag stops fingers, not calls.
    bar.resetTableView();
    EXPECT_EQ(heard(), "2 1");
    EXPECT_TRUE(bar.entry(1).selected());
    // The ids run from 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(bar.selectById(3), Error);
}

// As the wheel sizes beside the workshop's palette do: a bar's squares that take touches are as large as a share of the
// safe area's width, so on a wide screen they reach over entries that stand close together.
TEST_F(CompositeButtonsTest, EntriesCloserThanTheirSquaresEachTakeTheFingersNearestThem) {
    // Taps land 0.4 of this pitch off the centre. For entry 1 and +0.4 that is 60 units from its
    // own centre and 90 from that of entry 2, so the nearest entry is never in doubt although both
    // squares may hold the point.
    constexpr double kPitch = 150;
    std::vector<ButtonBarEntry> entries;
    for (int entry = 0; entry < 3; ++entry) {
        entries.push_back({.x = kB.x,
                           .y = kB.y + kPitch * entry,
                           .defaultImage = again,
                           .overImage = play,
                           .onPress = [this](const BarButton& pressed) { note(std::to_string(pressed.id)); }});
    }
    ButtonBar& bar = newButtonBar(view, entries);
    bar.scaleChildren(0.4);
    // A finger lands off the centre, towards one neighbour or the other.
    for (const int entry : {2, 0, 1, 2, 1, 0}) {
        for (const double off : {-0.4, 0.4}) {
            sim::tap(kB + Vec2{15, kPitch * (entry + off)});
            EXPECT_EQ(heard(), std::to_string(entry)) << entry << " and " << off << " of the way to the next";
            EXPECT_TRUE(bar.entry(entry).selected());
        }
    }
}

TEST_F(CompositeButtonsTest, ABarEntrysMembersShowAndScaleWithItsFace) {
    ButtonBar& bar = newButtonBar(view, {{.x = kB.x,
                                          .y = kB.y,
                                          .defaultImage = back,
                                          .overImage = back,
                                          .memberInGroup = {{.over = again}},
                                          .onPress = [](BarButton&) {}}});
    // Scaled while the member is still hidden; the size must hold when the tap brings it up.
    bar.scaleChildren(0.5);
    EXPECT_FALSE(sim::findLeaf(again));
    sim::tap(kB);
    const sim::Leaf mark = sim::findLeaf(again).value();
    EXPECT_EQ(mark.bounds, Bounds::around(kB, mark.object->size() * 0.5));
}

TEST_F(CompositeButtonsTest, OnlyABarInATableViewLeavesTheDragToItsList) {
    int moves = 0;
    // The && keeps the counter still for other phases, and the listener claims just the moves.
    view.touch.listen(view, [&](const TouchEvent& event) { return event.phase == TouchPhase::Moved && ++moves; });
    for (const BarMode mode : {BarMode::Default, BarMode::TableView}) {
        ButtonBar& bar = makeBar(mode);
        sim::drag(kA, kA + Vec2{50, 0}, 1);
        // The count is never reset, so it relies on Default running first and adding nothing; the
        // one move of the TableView round then makes it 1.
        EXPECT_EQ(moves, mode == BarMode::TableView ? 1 : 0);
        EXPECT_EQ(focusChild(bar), mode == BarMode::TableView ? &bar.entry(0) : nullptr);
        bar.removeSelf();
    }
}

TEST_F(CompositeButtonsTest, ASwitchAdvancesToItsLastMemberAndGoingBackCancelsAPress) {
    // Both versions of the switch have to pass the same steps.
    for (const auto make : {newSwitchButton, ui_new::newSwitchButton}) {
        SwitchButton& control = make(view, {.members = {named("a", kA), named("b", kA), named("c", kA)}});
        // The three members lie on one spot and only the current one answers. Each release moves
        // on to the next, and at index 2, the last, the switch stays.
        for (int tap = 0; tap < 3; ++tap) sim::tap(kA);
        EXPECT_EQ(heard(), "a:press a:release b:press b:release c:press c:release");
        EXPECT_EQ(control.curIdx(), 2);

        sim::down(kA);
        // Changing members in the middle of a press withdraws it: the lift that follows is a
        // release of neither the old member nor the new one.
        control.switchBack();
        sim::up(kA);
        control.setTouchable(false);
        sim::tap(kA);
        EXPECT_EQ(heard(), "c:press");
        EXPECT_EQ(control.curIdx(), 1);
        control.removeSelf();
    }
}

TEST_F(CompositeButtonsTest, AConfirmationIsOfferedForAWhile) {
    for (const ButtonType type : {ButtonType::Plain, ButtonType::Button}) {
        SwitchButton& control = newNeedToConfirmButton(timerMgr, view, back, play, noting("sure"), type);
        control.setPosition(kA);
        sim::tap(kA);
        // The second member has just begun to grow, so its scale is still small right after the
        // tap.
        EXPECT_LT(control.member(1).xScale(), 0.3);
        // After four seconds the offer still stands, and the second tap confirms it.
        sim::waitMs(4000);
        sim::tap(kA);
        EXPECT_EQ(heard(), "sure:release");
        EXPECT_EQ(control.curIdx(), 1);
        sim::waitMs(500);
        // Once the confirmation has been given and 500 ms have passed, a tap at the same place is
        // no second confirmation.
        sim::tap(kA);
        EXPECT_EQ(heard(), "");
        control.removeSelf();
        // Whatever the last tap has started must end with the control, or a timer would later act
        // on removed members.
        EXPECT_EQ(timerMgr.activeCount(), 0);
    }
}

TEST_F(CompositeButtonsTest, ABounceSwallowsEveryTouchUntilItCallsBack) {
    ButtonView& button = newButton(stage(), named("a", kA));
    button.setScale(0.8);
    releaseAnimate(transMgr, button, [&] { note("done"); });
    // This tap falls into the bounce. It leaves no trace in the log, where "done" comes before the
    // first press.
    sim::tap(kA);
    EXPECT_TRUE(sim::waitUntil([&] { return button.xScale() == 1.2; }, 200));
    // The bounce ends at 1, not at the 0.8 the button had when it began.
    sim::waitMs(150);
    EXPECT_EQ(button.xScale(), 1);
    sim::tap(kA);
    EXPECT_EQ(heard(), "done a:press a:release");
}

// The cover blocks the whole screen, so a bounce that ends early has to lower it, or nothing could
// be touched any more. The callback is not made in that case.
TEST_F(CompositeButtonsTest, ABounceThatIsCutShortLowersTheCover) {
    const std::function<void(DisplayObject&)> cuts[] = {
        [&](DisplayObject&) { transMgr.cancelAll(); },
        [](DisplayObject& target) { tweens().cancel(target); },
        [](DisplayObject& target) { target.removeSelf(); },
    };
    // The bounce turns round between these two moments, so each cut is tried on the way up and on
    // the way back.
    for (const double after : {100, 300}) {
        for (const auto& cut : cuts) {
            auto& target = view.add<Group>();
            releaseAnimate(transMgr, target, [&] { note("done"); });
            sim::waitMs(after);
            EXPECT_TRUE(SCREEN_COVER().isUp());
            cut(target);
            // The cover may take one frame to come down.
            sim::runFrames(1);
            EXPECT_FALSE(SCREEN_COVER().isUp());
        }
    }
    EXPECT_EQ(heard(), "");
}

TEST_F(CompositeButtonsTest, APanelHidesAtATouchElsewhereAndItsHandleBringsItBack) {
    const EngineCounts before = engine().counts();
    auto& screenView = view.add<Group>();
    auto& panel = screenView.add<Group>();
    const ButtonView& button = newButton(panel, named("a", kB));
    const HiddenTrigger control = addLeftTopHiddenTrigger(transMgr, screenView, panel, {}, {0, -2000});
    // Touches on the listed objects do not hide the panel. The control is captured by copy, so the
    // callback does not depend on this local.
    const auto& detector = addScreenHiddenDetect(screenView, {panel, control.trigger}, [control] { control.hide(); });
    // Worked out anew at each call, since the handle moves; one unit below the top edge is enough
    // to meet it once it is out.
    const auto handleAt = [&] { return Vec2{control.trigger->x(), screen().T + 1}; };

    sim::tap(kB);
    EXPECT_EQ(heard(), "a:press a:release");
    sim::down(kAway);
    EXPECT_TRUE(detector.handTouch());
    sim::up(kAway);
    EXPECT_FALSE(detector.handTouch());
    // After 450 ms the handle is still on its way, so the tap that follows must do nothing, even
    // after a full second.
    sim::waitMs(450);
    sim::tap(handleAt());
    sim::waitMs(1000);
    EXPECT_EQ(panel.y(), -2000) << "the handle is deaf while it slides in";

    sim::tap(handleAt());
    sim::waitMs(450);
    // The panel's buttons are muted while it slides and can be used again when it has arrived.
    EXPECT_TRUE(button.stopReceiveTouchEvent);
    sim::waitMs(200);
    EXPECT_EQ(panel.y(), 0);
    EXPECT_FALSE(button.stopReceiveTouchEvent);
    // With the panel back, the handle lies wholly above the top of the screen.
    EXPECT_LE(control.trigger->contentBounds().yMax, screen().T + 1e-6);

    screenView.removeSelf();
    EXPECT_EQ(engine().counts(), before);
}

TEST_F(CompositeButtonsTest, HidingButtonsComeAtATouchAndGoAgain) {
    Rect& toggled = display::newRect(view, kB, {400, 400});
    newHideButton(toggled, {.xAppear = kB.x + 100, .xHide = kB.x});
    // The square reaches 200 units either way, so kB hits it in both places and the same tap can
    // send it back.
    for (const double x : {kB.x + 100, kB.x}) {
        sim::tap(kB);
        sim::waitMs(300);
        EXPECT_EQ(toggled.x(), x);
    }

    const EngineCounts before = engine().counts();
    Rect& timed = display::newRect(view, kA, {400, 400});
    AutoHideButton& behaviour =
        newAutoHideButton(timed, timerMgr, {.touchHide = true, .onHide = [&] { note("hide"); }});
    // The behaviour hides its target as soon as it is made, and says so.
    EXPECT_EQ(heard(), "hide");
    // 226 ticks of 16 ms: 3.6 s, though a frame is longer than a tick.
    behaviour.appear();
    // At 60 frames a second, 216 frames are 3600 ms, just short of 226 * 16 = 3616; one more frame
    // passes it.
    sim::runFrames(216);
    EXPECT_EQ(heard(), "");
    sim::runFrames(1);
    EXPECT_EQ(heard(), "hide");
    // The first tap brings the button back and the second, elsewhere, hides it again, so one
    // "hide" is heard.
    sim::tap(kA);
    sim::tap(kAway);
    EXPECT_EQ(heard(), "hide");
    timed.removeSelf();
    EXPECT_EQ(engine().counts(), before);
}

TEST_F(CompositeButtonsTest, TheKitIsDrawnUnderItsFingers) {
    display::addFullScreenColorBackground(view, {0.6, 0.85, 1});
    makeBar(BarMode::Default);
    newButton(view,
              named("a", {0, 1600}, {.text = "Back", .size = 120, .textColor = kBlack, .offset = 330, .emboss = true}));
    newGroupButton(view,
                   {.defaultList = {{back}, {.name = again, .xScale = 0.4, .offsetX = 200}}, .x = 1000, .y = 1600});
    newNeedToConfirmButton(timerMgr, view, back, again, {}).setPosition({2000, 1600});
    newLabel(view, {.bounds = {0, 2300, 2048, 2500}, .text = "Pick one", .size = 160});
    addLeftTopHiddenTrigger(transMgr, view, view.add<Group>(), {}, {}).hide();
    sim::tap({2000, 1600});
    sim::tap(kC);
    sim::waitMs(700);
    // The group button shows the same picture at another place, so the position tells that this
    // one is the offered confirmation. The tap on the bar has not withdrawn it.
    EXPECT_EQ(sim::findLeaf(again)->center(), (Vec2{2000, 1600}));
}

}  // namespace
}  // namespace tolvo::ui
