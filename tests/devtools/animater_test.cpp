/*
 * Plays the sprays, the burning fuse and the bar clock and checks their states, places and timers.
 * Sprays run by simulated time, whereas the fuse and the bar clock advance just when a test calls
 * `clock` or `run`; the explosion that ends a fuse runs by time again. The fuse also works on its
 * host, which makes the sparks and holds the countdown timer that has to end with the fuse.
 * Screenshots are saved along the way.
 */
#include "devtools/effects/animater.h"

#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "tests/engine/support/pixels.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo::devtools::animater {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct AnimaterTest : FoundationTest {
    AnimaterTest() { stage().background = {0.74, 0.9, 1, 1}; }

    /// Whether the picture shows anything at all.
    static bool showsSomething(const DisplayObject& object) {
        const Bitmap picture = display::capturePixels(object);
        return std::any_of(picture.pixels.begin(), picture.pixels.end(), [](Pixel pixel) { return pixel.a > 0; });
    }
};

TEST_F(AnimaterTest, ASprayPlaysItsFramesOnceAndStaysOnTheLast) {
    struct Case {
        Sprite& (*make)(Group&);
        int frames;
        Size frameSize;
        double ms;
    };
    const std::vector<Case> cases{
        {createSpray1, 5, {397, 211}, 500}, {createSpray2, 8, {348, 170}, 600}, {createSpray, 11, {392, 162}, 900}};
    double x = 400;
    for (const Case& c : cases) {
        Sprite& spray = c.make(stage());
        spray.setPosition({x, 1400});
        // The widest spray measures 397, so steps of 450 keep them apart in the screenshot.
        x += 450;
        EXPECT_EQ(spray.sequence(), "spray");
        EXPECT_EQ(spray.numFrames(), c.frames);
        EXPECT_EQ(spray.size(), c.frameSize);
        EXPECT_FALSE(spray.isPlaying());
        EXPECT_TRUE(showsSomething(spray));

        std::vector<SpritePhase> ends;
        spray.spriteEvent.listen(spray, [&](SpritePhase phase) {
            // Both kinds of end are gathered, so a spray that started over would show up as a
            // second entry.
            if (phase == SpritePhase::Ended || phase == SpritePhase::Loop) ends.push_back(phase);
        });
        spray.play();
        sim::waitMs(c.ms / 2);
        EXPECT_TRUE(spray.isPlaying());
        EXPECT_GT(spray.frame(), 0);
        // One and a half times the length has passed by now, enough for a second round to be seen
        // if there were one. Frames count from 0, so the last is one less than their number.
        sim::waitMs(c.ms);
        EXPECT_FALSE(spray.isPlaying());
        EXPECT_EQ(spray.frame(), c.frames - 1);
        EXPECT_THAT(ends, ElementsAre(SpritePhase::Ended));
        // Goes back to a frame from the middle for the screenshot taken after the loop.
        spray.setFrame(c.frames / 2);
    }
    saveScreenshot("devtools-sprays");
}

// Counts the sparks asked for and leaves their making to the base class, which shows that the fuse
// gets them from its host.
struct Countdown : FuseHost {
    int sparks = 0;
    Sprite& createSpark(Group& parent) override {
        ++sparks;
        return FuseHost::createSpark(parent);
    }
};

TEST_F(AnimaterTest, AFuseBurnsDownToItsBangAndThenStands) {
    Countdown host;
    Group& owner = display::newGroup(stage());
    int ticks = 0;
    // The host has its timer before the fuse is made, as the fuse is expected to stop it at the
    // bang.
    host.countdownTimerId = timers().every(owner, 100, [&] { ++ticks; });
    FuseTimeLine& fuse = createTimeLine(stage(), host, 1);
    fuse.setPosition({1000, 1300});
    EXPECT_EQ(host.sparks, 1);
    EXPECT_EQ(fuse.timeLimit(), 60);
    // The spark's way is 15 units shorter than the fuse, spread over 60 steps of a second. A fuse
    // 600 wide would burn 9.75 units a step.
    EXPECT_DOUBLE_EQ(fuse.speed(), (fuse.fuse().width() - 15) / 60);
    EXPECT_FALSE(fuse.isStarted());
    EXPECT_FALSE(fuse.explosion().isVisible);
    EXPECT_EQ(fuse.explosion().name, "bomb");

    const double fuseRight = fuse.fuse().contentBounds().xMax;
    const double sparkStart = fuse.spark().x();
    // Each step tells the fuse that a second has passed but runs a single frame, so a minute of
    // burning takes 60 frames.
    const auto burn = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            fuse.clock(1);
            sim::runFrames(1);
        }
    };
    burn(30);
    EXPECT_TRUE(fuse.isStarted());
    EXPECT_TRUE(fuse.spark().isPlaying());
    EXPECT_NEAR(fuse.spark().x() - sparkStart, fuse.speed() * 30, 1e-9);
    // The fuse stays where it is and is cut away from the left.
    EXPECT_NEAR(fuse.fuse().contentBounds().xMax, fuseRight, 1e-9);
    // The window moves right with the spark while the fuse inside keeps its place on screen, so
    // the distance between their left edges is the part burnt away.
    EXPECT_NEAR(fuse.window().contentBounds().xMin - fuse.fuse().contentBounds().xMin, fuse.speed() * 30, 1e-9);
    saveScreenshot("devtools-fuse-burning");
    EXPECT_GT(ticks, 0);

    burn(30);
    EXPECT_FALSE(fuse.bomb().isVisible);
    EXPECT_FALSE(fuse.spark().isVisible);
    EXPECT_FALSE(fuse.spark().isPlaying());
    EXPECT_TRUE(fuse.explosion().isVisible);
    EXPECT_TRUE(fuse.explosion().isPlaying());
    // At the bang the timer is stopped but the host still holds it; the handle is cleared once the
    // explosion is over, as checked below.
    EXPECT_FALSE(host.countdownTimerId->isActive());
    sim::waitMs(250);
    saveScreenshot("devtools-fuse-bang");
    EXPECT_FALSE(fuse.isStoped());

    sim::waitMs(500);
    EXPECT_TRUE(fuse.isStoped());
    EXPECT_FALSE(fuse.explosion().isVisible);
    EXPECT_FALSE(host.countdownTimerId);
    const double past = fuse.timePast();
    const Vec2 window = fuse.window().position();
    burn(10);
    // A finished fuse ignores further steps, so neither its time nor its window moves.
    EXPECT_EQ(fuse.timePast(), past);
    EXPECT_EQ(fuse.window().position(), window);

    // A second fuse is cleared before it burns down: the host's countdown goes with it.
    host.countdownTimerId = timers().every(owner, 100, [] {});
    FuseTimeLine& other = createTimeLine(stage(), host, 2);
    other.clock(1);
    other.clear();
    EXPECT_TRUE(other.isRemoved());
    EXPECT_FALSE(host.countdownTimerId);
    // Counts all timers, so it also catches the first countdown or anything that a cleared fuse
    // left running.
    EXPECT_EQ(timers().activeCount(), 0);
}

TEST_F(AnimaterTest, ABarClockEmptiesInItsLengthWithItsIconAtTheEnd) {
    BarClock& clock = createClock(stage(), 2);
    clock.setPosition({1000, 600});
    EXPECT_EQ(clock.timeLimit(), 120);
    EXPECT_EQ(clock.mask().size(), (Size{778, 41}));
    // The icon starts at the bar's left end, half of 778 from the middle, and travels the full
    // 778.
    EXPECT_EQ(clock.dot().position(), (Vec2{-389, -8}));
    EXPECT_EQ(clock.limitX(), clock.initX() + 778);
    const double barRight = clock.top().contentBounds().xMax;

    // Steps of a tenth, whose sum is 120 only as near as doubles allow.
    for (int i = 0; i < 600; ++i) clock.run(0.1);
    EXPECT_FALSE(clock.isStoped());
    EXPECT_NEAR(clock.dot().x(), clock.initX() + 389, 1e-6);
    sim::runFrames(1);
    saveScreenshot("devtools-bar-clock");
    for (int i = 0; i < 600; ++i) clock.run(0.1);
    EXPECT_TRUE(clock.isStoped());
    EXPECT_NEAR(clock.dot().x(), clock.limitX(), 1e-9);
    // The mask has moved by its whole length, so its left edge meets the bar's right one and
    // nothing of the bar is left to see.
    EXPECT_NEAR(clock.mask().contentBounds().xMin, barRight, 1e-6);

    const double past = clock.timePast();
    clock.run(5);
    EXPECT_EQ(clock.timePast(), past);
    EXPECT_NEAR(clock.dot().x(), clock.limitX(), 1e-9);
}

TEST_F(AnimaterTest, AZeroLengthEndsAtTheFirstStepInsteadOfRunningOffForEver) {
    BarClock& clock = createClock(stage(), 0);
    // With a length of 0 a speed worked out as way over time would not be finite. The first step
    // has to count as the end and put the icon exactly at its limit.
    clock.run(1);
    EXPECT_TRUE(clock.isStoped());
    EXPECT_EQ(clock.dot().x(), clock.limitX());

    FuseHost host;
    FuseTimeLine& fuse = createTimeLine(stage(), host, 0);
    fuse.clock(1);
    // The fuse must meet the same case: its window keeps a finite place and the bang comes after
    // one step.
    EXPECT_TRUE(std::isfinite(fuse.window().x()));
    EXPECT_TRUE(fuse.explosion().isPlaying());
}

TEST_F(AnimaterTest, OnlyTheFusesPicturesHaveNames) {
    EXPECT_EQ(createImage(stage(), "fireLine").size(), (Size{600, 40}));
    EXPECT_EQ(createImage(stage(), "bomb").size(), (Size{200, 200}));
    try {
        createImage(stage(), "rocket");
        // Reached just when nothing was thrown. The error's text has to quote the name, so that a
        // misspelt one can be found.
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"rocket\""));
    }
}

}  // namespace
}  // namespace tolvo::devtools::animater
