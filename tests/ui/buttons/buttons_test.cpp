/*
 * Checks what buttons report and how they look while simulated fingers go down, move, lift or are
 * cancelled. The parameterized cases run for each of the three button types; the later ones pin
 * down behaviour that belongs to one type or option. A case builds named buttons in the rig's
 * view, drives them through sim, and compares the text returned by heard(). That call also empties
 * the log, so an expectation covers just what happened since the previous call.
 */
#include "foundation/graphics/display_ext.h"
#include "tests/ui/buttons/button_rig.h"
#include "ui/buttons/plain_button.h"
#include "ui/buttons/widget.h"
#include "ui/components/button.h"
#include "ui/components/quor_button.h"

namespace tolvo::ui {
namespace {

/// What holds for a button of every type.
struct AnyButtonTest : ButtonRig, testing::WithParamInterface<ButtonType> {
    // The overScale of 0.5 is far stronger than a button needs, so that looksPressed() can tell a
    // pressed picture from a resting one without knowing the type.
    ButtonView& make(const std::string& name, Vec2 at) {
        return newButton(view, named(name, at, {.type = GetParam(), .overScale = 0.5}));
    }

    // World scale takes in the objects above the picture, so it does not matter whether a type
    // shrinks the image itself or something that holds it.
    static bool looksPressed(const ButtonView& button) { return getWorldScale(button.defaultImage()).x < 0.9; }
};

INSTANTIATE_TEST_SUITE_P(Types, AnyButtonTest,
                         testing::Values(ButtonType::Plain, ButtonType::Button, ButtonType::QuorButton));

// Leaving and coming back before the lift still gives a release. A lift outside gives none, and
// only the plain type reports it, as "out".
TEST_P(AnyButtonTest, OnlyALiftInsideIsARelease) {
    const ButtonView& button = make("a", kA);
    sim::down(kA);
    EXPECT_TRUE(looksPressed(button));
    sim::moveTo(kAway);
    sim::moveTo(kA);
    sim::up(kA);
    EXPECT_EQ(heard(), "a:press a:release");

    sim::drag(kA, kAway);
    EXPECT_EQ(heard(), GetParam() == ButtonType::Plain ? "a:press a:out" : "a:press");
    sim::down(kA);
    sim::cancel();
    // This finger goes down outside and lifts on the button. Without a press of its own, that lift
    // must not count.
    sim::drag(kAway, kA);
    EXPECT_EQ(heard(), "a:press");
    EXPECT_FALSE(looksPressed(button));
}

// A button whose lift never arrives must not stay shrunk, and must answer the next tap as usual.
TEST_P(AnyButtonTest, HoweverItsLiftIsLostTheButtonRecovers) {
    ButtonView& button = make("a", kA);
    auto& thief = view.add<Group>();
    // Looked up at the moment of the loss, because the touch exists only after sim::down.
    const auto finger = [&] { return TouchManager().getActiveTouches(button).at(0); };
    const Callback losses[] = {
        [&] { button.stopReceiveTouchEvent = true; },
        [&] { component::disable<Component>(button); },
        [&] {
            // The types hold their finger in different places: the QuorButton's focus belongs to
            // TouchManager, the other types' to touches(). Stealing it through the wrong one would
            // not test the loss.
            if (GetParam() == ButtonType::QuorButton) return TouchManager().setFocus(thief, finger());
            touches().releaseFocus(button);
            touches().setStageFocus(thief);
        },
    };
    for (const Callback& loseLift : losses) {
        sim::down(kA);
        loseLift();
        sim::up(kA);
        EXPECT_FALSE(looksPressed(button));

        // Undoes all three losses whichever was used, so that each round starts from a working
        // button.
        button.stopReceiveTouchEvent = false;
        component::enable<Component>(button);
        touches().releaseFocus(thief);
        sim::tap(kA);
        // The first press belongs to the touch whose lift was lost; the tap adds the second press
        // and the only release.
        EXPECT_EQ(heard(), "a:press a:press a:release");
    }
}

TEST_P(AnyButtonTest, ItMayRemoveItselfInEitherPhaseAndLeavesNothingBehind) {
    const EngineCounts before = engine().counts();
    for (const ButtonPhase phase : {ButtonPhase::Press, ButtonPhase::Release}) {
        // Assigning onEvent replaces the handler that writes to the log, which is why only "b" is
        // heard at the end.
        make("a", kA).onEvent = [phase](const ButtonEvent& event) {
            if (event.phase == phase) event.target.removeSelf();
        };
        sim::tap(kA);
        EXPECT_EQ(engine().counts(), before);
    }
    // A new button on the same spot shows that no focus of the removed ones is left to swallow its
    // touches.
    make("b", kA);
    sim::tap(kA);
    EXPECT_EQ(heard(), "b:press b:release");
}

TEST_P(AnyButtonTest, TwoFingersNeverReleaseTwoButtons) {
    make("a", kA);
    const ButtonView& second = make("b", kB);
    sim::down(kA, 1);
    sim::down(kB, 2);
    sim::up(kA, 1);
    // The first release settles the matter for both. A plain second button was never pressed, a
    // QuorButton has already dropped its pressed look, and a Button keeps it until its own finger
    // lifts, though that lift is no release either.
    EXPECT_EQ(looksPressed(second), GetParam() == ButtonType::Button);
    sim::up(kB, 2);
    EXPECT_EQ(heard(), GetParam() == ButtonType::Plain ? "a:press a:release" : "a:press b:press a:release");
    sim::tap(kB);
    EXPECT_EQ(heard(), "b:press b:release");
}

// At a scale of 0.01 the picture is next to nothing, yet a tap 90 units off in both directions
// hits it, while one 400 units off misses. With normalTouchBounds the square is given up, so the
// same near tap on "b" is not heard.
TEST_P(AnyButtonTest, ASmallPictureStillHasItsHitSquare) {
    newButton(view, named("a", kA, {.type = GetParam(), .defaultScale = 0.01}));
    newButton(view, named("b", kB, {.type = GetParam(), .defaultScale = 0.01, .normalTouchBounds = true}));
    for (const Vec2 at : {kA + Vec2{90, 90}, kA + Vec2{400, 0}, kB + Vec2{90, 90}}) sim::tap(at);
    EXPECT_EQ(heard(), "a:press a:release");
}

using ButtonsTest = ButtonRig;

TEST_F(ButtonsTest, APlainButtonsPictureFollowsItsFingerUnlessOthersRestOnButtons) {
    const ButtonView& button = newButton(view, named("a", kA, {.over = play}));
    newButton(view, named("b", kB));
    sim::down(kA, 1);
    sim::moveTo(kAway, 1);
    EXPECT_FALSE(button.over()->isVisible);
    // Two fingers resting on "b" keep the over picture hidden when the first finger returns, but
    // its lift is still a release: the look and the event are decided separately. "b" reports
    // nothing, since "a" was pressed first.
    sim::down(kB, 2);
    sim::down(kB, 3);
    sim::moveTo(kA, 1);
    EXPECT_FALSE(button.over()->isVisible);
    sim::up(kA, 1);
    EXPECT_EQ(heard(), "a:press a:release");
}

TEST_F(ButtonsTest, ButtonsThatDoNotExcludeEachOtherAreBothReleased) {
    // Each type has its own way out of the exclusion. In the last case both buttons have category
    // 4 and mask 1, and 4 & 1 is 0, so neither is in the other's mask.
    const ButtonOptions cases[] = {{.mutualExclusive = false},
                                   {.type = ButtonType::Button, .filter = {.groupIndex = -1}},
                                   {.type = ButtonType::QuorButton, .filter = {.categoryBits = 4, .maskBits = 1}}};
    for (const ButtonOptions& options : cases) {
        clearChildren(view);
        newButton(view, named("a", kA, options));
        newButton(view, named("b", kB, options));
        sim::down(kA, 1);
        // The whole tap on "b" falls within the press of "a", so either button could have cost the
        // other its release.
        sim::tap(kB, 2);
        sim::up(kA, 1);
        EXPECT_EQ(heard(), "a:press b:press b:release a:release");
    }
}

TEST_F(ButtonsTest, APlainButtonLetsATouchPassWhenMutedOrWhenItsCallbackSaysSo) {
    newButton(view, named("under", kA));
    ButtonView& top = newButton(view, named("top", kA, {.id = 7}));
    top.stopReceiveTouchEvent = true;
    sim::tap(kA);
    EXPECT_EQ(heard(), "under:press under:release");

    top.stopReceiveTouchEvent = false;
    // Returning false lets the touch go on to the button beneath. The handler also checks that the
    // event carries the id from the options.
    top.onEvent = [](const ButtonEvent& event) { return event.id != 7; };
    sim::down(kA);
    EXPECT_EQ(heard(), "under:press");
}

TEST_F(ButtonsTest, APlainButtonsSoundComesWithThePressOrAfterTheRelease) {
    newButton(view, named("a", kA, {.tiedAudioId = "touch", .afterMusic = true}));
    newButton(view, named("b", kB, {.tiedAudioId = "paging"}));
    // With afterMusic the sound waits for a release, so a lift outside must leave everything
    // silent.
    sim::drag(kA, kAway);
    EXPECT_TRUE(audio().playingFiles().empty());
    sim::tap(kA);
    EXPECT_EQ(audio().playingFiles().size(), 1);
    sim::down(kB);
    // "b" has no afterMusic and sounds at the press, before any lift. The count is 2 because the
    // first sound is still playing.
    EXPECT_EQ(audio().playingFiles().size(), 2);
}

TEST_F(ButtonsTest, APlainButtonInTapModeStaysPressedUntilItsContainerResetsIt) {
    const ButtonOptions options{.over = play, .canMoved = true, .manager = view};
    const ButtonView& first = newButton(view, named("a", kA, options));
    const ButtonView& second = newButton(view, named("b", kB, options));
    // Lifting away from the button gives neither a release nor an "out", and the over picture
    // stays until another button of the same manager is pressed or the manager is reset.
    sim::drag(kA, kAway);
    EXPECT_TRUE(first.over()->isVisible);
    sim::down(kB);
    EXPECT_FALSE(first.over()->isVisible);
    resetFocusChild(view);
    EXPECT_FALSE(second.over()->isVisible);
    // The finger that pressed "b" lifts over "a", and it is "a" that reports the release.
    sim::up(kA);
    EXPECT_EQ(heard(), "a:press b:press a:release");
}

TEST_F(ButtonsTest, ALiftThatIsNoReleaseIsReportedOnRequest) {
    ui_new::newButton(view, named("a", kA, {.ensureReleased = true}));
    ui_new::newButton(view, named("b", kB));
    sim::drag(kA, kAway);
    // While "a" is held, "b" is pressed and released. That costs "a" its release, and with
    // ensureReleased the lift is reported as "out", even though it is inside.
    sim::down(kA, 1);
    sim::tap(kB, 2);
    sim::up(kA, 1);
    EXPECT_EQ(heard(), "a:press a:out a:press b:press b:release a:out");
}

TEST_F(ButtonsTest, AComponentIsAddedOnceAndItsRegionReplacesItsBounds) {
    Rect& target = display::newRect(view, kA, {100, 100});
    Button& button = component::add<Button>(target, {.region = Size{600, 600}});
    // A second add returns the component already there and ignores the new options: the press
    // below scales to 0.96, not to 0.1.
    EXPECT_EQ(&component::add<Button>(target, {.overScale = 0.1}), &button);
    button.enable();
    button.onRelease.listen(view, [&](const TouchEvent&) { note("release"); });
    button.onCancel.listen(view, [&](const TouchEvent&) { note("cancel"); });
    // The region of 600 reaches 300 units from the centre, so this lift counts although the
    // rectangle itself ends at 50.
    sim::drag(kA, kA + Vec2{300, 0});
    // No touch is held here, so this cancel must stay silent; only the one during the press is
    // heard.
    button.cancel();
    sim::down(kA);
    EXPECT_DOUBLE_EQ(target.xScale(), 0.96);
    button.cancel();
    sim::up(kA);
    component::removeAll(target);
    sim::tap(kA);
    EXPECT_EQ(heard(), "release cancel");
}

TEST_F(ButtonsTest, AFocusButtonInTapModeGivesAStrayingFingerToTheViewBeneath) {
    int offered = 0;
    TouchManager().registerObject(display::newScreenTouchArea(view), [&](const FocusedTouch&) { return ++offered; });
    ButtonView& card = ui_new::newGroupButton(
        view, named("a", kA, {.type = ButtonType::QuorButton, .defaultList = {{back}}, .canMoved = true}));
    // A finger may stray 99 units and still release; below, 101 units are too many.
    sim::drag(kA, kA + Vec2{99, 0});
    EXPECT_EQ(heard(), "a:press a:release");
    EXPECT_EQ(offered, 0);

    sim::down(kA, 1);
    // The card already has a finger, so a second one goes straight to the view beneath.
    sim::down(kA, 2);
    EXPECT_EQ(offered, 1);
    sim::moveTo(kA + Vec2{101, 0}, 1);
    sim::up(kA, 1);
    EXPECT_EQ(offered, 2);

    sim::down(kA, 1);
    // Here the finger stays and the card moves, which loses the release just the same.
    card.translate({0, 101});
    sim::up(kA, 1);
    EXPECT_EQ(heard(), "a:press a:press");
}

TEST_F(ButtonsTest, APushButtonStaysPushedUntilTheTouchEnds) {
    Group& button = ui_new::newPushButton(
        view, {.defaultImage = back, .overImage = play, .onEnsure = [&](const TouchEvent&) { note("ensure"); }});
    button.setPosition(kA);
    sim::down(kA);
    sim::moveTo(kAway);
    EXPECT_TRUE(sim::findLeaf(play));
    sim::up(kAway);
    EXPECT_FALSE(sim::findLeaf(play));
    EXPECT_EQ(heard(), "ensure");
}

TEST_F(ButtonsTest, TextsKeepTheirPlaceWhenTheyChange) {
    Label& label = newLabel(view, {.bounds = {100, 50, 500, 130}, .text = "Go", .size = 60, .align = TextAlign::Right});
    // The longer text has to grow to the left: the right edge stays at 500 and the top at 50.
    label.setText("Go on");
    EXPECT_NEAR(label.contentBounds().xMax, 500, 1e-6);
    EXPECT_NEAR(label.contentBounds().yMin, 50, 1e-6);

    ButtonView& button = newButton(view, named("a", kA, {.text = "old", .offset = 30, .emboss = true}));
    button.setText("new");
    EXPECT_FALSE(sim::findLeaf("old"));
    EXPECT_LT(distance(sim::findLeaf("new")->center(), kA + Vec2{0, 30}), 1e-6);
}

TEST_F(ButtonsTest, ABreathTakes72StepsAndEndsWithItsButton) {
    TimerManager timerMgr;
    ButtonView& button = newBreathableButton(timerMgr, view, back, {}, {}, {});
    // The waits count in steps of 20 ms: 17 * 20 = 340 ms reach the top at 1.1, and about 36 more
    // steps, half of the 72, lead down to 0.9.
    sim::waitMs(17 * 20);
    EXPECT_NEAR(button.xScale(), 1.1, 1e-9);
    sim::waitMs(36 * 20 - 10);
    EXPECT_NEAR(button.xScale(), 0.9, 1e-9);
    button.removeSelf();
    EXPECT_EQ(timerMgr.activeCount(), 0);
}

}  // namespace
}  // namespace tolvo::ui
