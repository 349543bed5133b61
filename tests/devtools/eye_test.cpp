/*
 * Checks a pair of eyes that follow a finger, shut while it is on them, and make the linked eye
 * squint. Both sit on one face and are tied to each other, so one touch shows in two pairs of
 * lids. The tests move fingers, wait for the lids, and compare their y with shares of the lid
 * height: half when shut, three quarters when squinting, a whole when open. Listener counts then
 * show that a removed eye leaves nothing behind.
 */
#include "devtools/widgets/eye.h"

#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "foundation/config/assets.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo::devtools {
namespace {

EyeOptions eyeOptions(bool touchable = true) {
    return {.eyeBase = image("/scene/eye/eye_base.png"),
            .eye = image("/scene/eye/eye.png"),
            .eyelid = image("/scene/eye/eyelid.png"),
            .mask = image("/scene/eye/eye_mask.png"),
            .touchable = touchable};
}

struct EyeTest : FoundationTest {
    EyeTest() {
        stage().background = {0.74, 0.9, 1, 1};
        face.setPosition({1000, 1200});
        Circle& head = display::newCircle(face, {0, 0}, 420);
        head.fillColor = {1, 0.85, 0.25, 1};
        // The eyes are members and were added to `face` before this constructor body ran. The head
        // comes later and would cover them if it were not sent to the back.
        head.toBack();
        left.setPosition({-170, -60});
        right.setPosition({170, -60});
        // The tie is made from both sides, because each eye has to react to a finger on the other.
        left.tiedEyes(right);
        right.tiedEyes(left);
    }

    // With lids placed by their centres, half a height from the middle brings both edges together
    // at y = 0. The upper lid's height serves for both, as the options hold a single eyelid
    // picture.
    static void expectClosed(const Eye& eye) {
        const double h = eye.upperEyelid().contentHeight();
        EXPECT_TRUE(eye.isClosed());
        EXPECT_DOUBLE_EQ(eye.upperEyelid().y(), -h / 2);
        EXPECT_DOUBLE_EQ(eye.lowerEyelid().y(), h / 2);
    }

    static void expectOpen(const Eye& eye) {
        const double h = eye.upperEyelid().contentHeight();
        EXPECT_FALSE(eye.isClosed());
        EXPECT_FALSE(eye.isSquinting());
        EXPECT_DOUBLE_EQ(eye.upperEyelid().y(), -h);
        EXPECT_DOUBLE_EQ(eye.lowerEyelid().y(), h);
    }

    Vec2 onScreen(const Eye& eye) const { return eye.localToContent(); }

    // The order matters: members are built from top to bottom, and `face` must exist before the
    // eyes are created in it. The fixture holds plain references, so an eye must not be used after
    // its `removeSelf`.
    Group& face = display::newGroup(stage());
    Eye& left = Eye::create(face, eyeOptions());
    Eye& right = Eye::create(face, eyeOptions());
};

TEST_F(EyeTest, TheEyeFollowsAFingerShutsUnderItAndItsLinkedEyeSquints) {
    const Vec2 farRight = onScreen(left) + Vec2{900, 0};
    sim::down(farRight);
    sim::waitMs(30);
    // Straight to the right, however far: the whole room across, none up or down.
    EXPECT_NEAR(left.getEye().x(), left.moveRange().x, 1e-9);
    EXPECT_NEAR(left.getEye().y(), 0, 1e-9);
    EXPECT_GT(left.moveRange().x, 0);
    saveScreenshot("devtools-eyes-looking");

    sim::moveTo(onScreen(left));
    EXPECT_TRUE(left.isDisturbed());
    sim::waitMs(150);
    expectClosed(left);
    EXPECT_TRUE(right.isSquinting());
    // Three quarters of the height lies midway between shut, at half, and open, at a whole.
    EXPECT_DOUBLE_EQ(right.upperEyelid().y(), -right.upperEyelid().contentHeight() * 0.75);
    saveScreenshot("devtools-eyes-shut-and-squinting");

    // Off the eye again: it looks at the finger and opens 50 ms later.
    sim::moveTo(onScreen(left) + Vec2{0, 600});
    EXPECT_FALSE(left.isDisturbed());
    // At 40 ms the delay of 50 ms is still running and the lids have not moved. The next 130 ms
    // cover the rest of it and the opening.
    sim::waitMs(40);
    expectClosed(left);
    sim::waitMs(130);
    expectOpen(left);
    EXPECT_GT(left.getEye().y(), 0);  // looking down at the finger

    sim::up(onScreen(left) + Vec2{0, 600});
    // After the lift the eye keeps its last look for at least 200 ms and is back in the middle by
    // 300 ms.
    sim::waitMs(200);
    EXPECT_GT(left.getEye().y(), 0);
    sim::waitMs(100);
    EXPECT_EQ(left.getEye().position(), (Vec2{0, 0}));
}

TEST_F(EyeTest, ADisturbedLinkedEyeKeepsTheOtherShut) {
    sim::down(onScreen(left), 1);
    sim::down(onScreen(right), 2);
    sim::waitMs(200);
    // Each finger squints the other eye, the shut one too.
    EXPECT_TRUE(left.isClosed());
    // Closed and squinting are separate states that can hold together, which is why `expectOpen`
    // asks for both to be false.
    EXPECT_TRUE(left.isSquinting());
    // This eye was squinting before its own finger came down, and its lids must still close fully
    // from there.
    expectClosed(right);

    sim::moveTo(onScreen(left) + Vec2{0, 700}, 1);
    sim::waitMs(300);
    EXPECT_TRUE(left.isClosed());  // its linked eye is still under a finger
    // The first finger is still down but off both eyes, so after this lift nothing keeps the right
    // eye shut.
    sim::up(onScreen(right), 2);
    sim::waitMs(700);
    expectOpen(right);
}

TEST_F(EyeTest, LiftingOrLosingTheFingerOpensTheEyeAgain) {
    for (bool lift : {true, false}) {
        sim::down(onScreen(left));
        sim::waitMs(200);
        expectClosed(left);
        if (lift) {
            sim::up(onScreen(left));
        } else {
            sim::cancel();
        }
        EXPECT_FALSE(left.isDisturbed());
        // After a lift or a cancel the eye stays shut for more than 450 ms, much longer than the
        // 50 ms after a finger slides off it.
        sim::waitMs(450);
        EXPECT_TRUE(left.isClosed()) << lift;
        sim::waitMs(200);
        expectOpen(left);
        expectOpen(right);
    }
}

TEST_F(EyeTest, TheEyelidsChangeOnlyWhenTheyHaveSomethingToDo) {
    left.close();
    sim::waitMs(200);
    const Transition none;
    left.close();  // no second closing, which would start the lids afresh
    // The lids came to rest during the wait, so a running tween here could only come from a second
    // closing.
    EXPECT_EQ(tweens().activeCount(), 0);
    left.squint();
    left.squint();
    sim::waitMs(200);
    EXPECT_TRUE(left.isSquinting());

    right.open(0);  // neither closed nor squinting
    EXPECT_EQ(tweens().activeCount(), 0);
    left.open(0);
    sim::waitMs(150);
    expectOpen(left);

    // A blink brings the upper lid to the centre and back in 200 ms; the lower one stays.
    const double lower = left.lowerEyelid().y();
    left.blink();
    // Half of the 200 ms is the turning point, where the upper lid reaches the centre.
    sim::waitMs(100);
    EXPECT_NEAR(left.upperEyelid().y(), 0, 1e-9);
    EXPECT_EQ(left.lowerEyelid().y(), lower);
    sim::waitMs(110);
    expectOpen(left);
}

TEST_F(EyeTest, NoListenerOrLinkOutlivesAnEye) {
    const int before = touches().touch.count();
    int heard = 0;
    // The comma operator counts the event and then returns false, so the handler does not claim
    // the touch.
    left.addTouchHandle([&](const TouchEvent&) { return ++heard, false; });
    // The handler is served by the listener the eye already has, so the total stays the same.
    EXPECT_EQ(touches().touch.count(), before);
    sim::tap(onScreen(left));
    EXPECT_GT(heard, 0);
    left.removeSelf();
    sim::runFrames(1);
    // The eye had one listener for itself and the added handler together, so its removal lowers
    // the count by one.
    EXPECT_EQ(touches().touch.count(), before - 1);

    // The right eye was linked to the left one, which is gone.
    EXPECT_FALSE(right.anyTiedEyesDisturbed());
    sim::down(onScreen(right));
    sim::waitMs(200);
    expectClosed(right);
    sim::up(onScreen(right));
    right.removeSelf();
    sim::runFrames(1);
    EXPECT_EQ(touches().touch.count(), before - 2);

    Eye& still = Eye::create(stage(), eyeOptions(false));
    // An eye made with `touchable` off registers no listener at all.
    EXPECT_EQ(touches().touch.count(), before - 2);
    still.removeSelf();
}

}  // namespace
}  // namespace tolvo::devtools
