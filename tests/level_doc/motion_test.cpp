/*
 * Moves sprites along paths and through animations, and reads their x or their width after each
 * frame. The set-ups are timed so that one step takes one frame, which lets an expected list be
 * read frame by frame. Both fixtures build on `play`, so each new set-up ends the sprite of the
 * one before. The last test of each fixture has a listener remove the sprite in the middle of its
 * own notice.
 */
#include "engine/time/clock.h"
#include "tests/level_doc/authored_levels.h"

namespace tolvo::level_doc {
namespace {

using testing::ElementsAre;

class Paths : public AuthoredLevels {
protected:
    /// A sprite that goes through the points, one a frame unless `path` has a speed.
    LDSprite& along(const Outline& points, PathInfo path, Vec2 offset = {}) {
        BezierInfo line{.uniqueName = "way", .isSimpleLine = true, .isPath = true};
        // Each pair of neighbouring points becomes a curve, so three points give two.
        for (std::size_t i = 1; i < points.size(); ++i)
            line.curves.push_back({.start = points[i - 1], .end = points[i]});
        // The sprite finds its path by this name, which must be the line's unique name.
        path.name = "way";
        path.startsAtLaunch = true;
        return *play({line, sprite("it", {.path = path})}, {}, offset);
    }

    static std::vector<double> xsOf(const LDSprite& it, int frames) {
        std::vector<double> xs;
        for (int i = 0; i < frames; ++i) {
            // The frame runs before the reading, so the first value is the place after one step,
            // not the start.
            sim::runFrames(1);
            xs.push_back(it.x());
        }
        return xs;
    }

    // The steps are 10 and 20 long, so a path run backwards or from the wrong end gives different
    // numbers.
    const Outline way{{10, 0}, {20, 0}, {40, 0}};
};

TEST_F(Paths, EachKindOfEnd) {
    EXPECT_THAT(xsOf(along(way, {.speed = 0}, {100, 0}), 4), ElementsAre(120, 140, 140, 140));
    // A relative path adds its steps to the sprite's own place: from 0 by 10 to 10, then by 20 to
    // 30. From the far end the same steps come in reverse, -20 and then -30.
    EXPECT_THAT(xsOf(along(way, {.isRelative = true, .speed = 0}), 2), ElementsAre(10, 30));
    EXPECT_THAT(xsOf(along(way, {.speed = 0, .startsAtEnd = true}), 3), ElementsAre(20, 10, 10));
    EXPECT_THAT(xsOf(along(way, {.isRelative = true, .speed = 0, .startsAtEnd = true}), 3), ElementsAre(-20, -30, -30));
    LDSprite& turned = along(way, {.isRelative = true, .speed = 0});
    turned.ldPathNode()->setStartAtEndPoint(true);
    EXPECT_THAT(xsOf(turned, 3), ElementsAre(-20, -30, -30));
    // Starting over takes a frame in which the sprite still shows 40; the next one shows 20, so
    // the first point, 10, is never seen again.
    EXPECT_THAT(xsOf(along(way, {.isCyclic = true, .restartsAtOtherEnd = true, .speed = 0}), 5),
                ElementsAre(20, 40, 40, 20, 40));
    const LDSprite& shuttle = along(way, {.flipX = true, .isCyclic = true, .speed = 0});
    EXPECT_THAT(xsOf(shuttle, 5), ElementsAre(20, 40, 40, 20, 10));
    // The sprite has turned once, at 40. Its arrival at 10 does not flip it back until the next
    // turn.
    EXPECT_EQ(shuttle.xScale(), -1);
}

TEST_F(Paths, TakesItsTimeAndDoesNotCountAPause) {
    LDSprite& it = along(way, {.speed = 2});
    int ends = 0;
    it.pathMovementHasEnded.listen(it, [&] { ++ends; });
    sim::runFrames(31);
    level->setPaused(true);
    sim::runFrames(100);
    // 15 is halfway along the first stretch, from 10 to 20, and the hundred paused frames have
    // added nothing.
    EXPECT_NEAR(it.x(), 15, 0.01);
    level->setPaused(false);
    sim::runFrames(200);
    // The end is told once though frames go on, and the path's node then counts as paused.
    EXPECT_EQ(std::tuple(it.x(), ends, it.ldPathNode()->isPaused()), std::tuple(40, 1, true));
}

TEST_F(Paths, DegeneratePathsKeepTheSpriteWhole) {
    LDSprite& it = along({{0, 0}, {0, 10}, {0, 10}}, {.orientation = PathOrientation::X, .speed = 0});
    sim::runFrames(4);
    // The last stretch has no length and so no direction; the sprite keeps the 90 degrees of the
    // stretch before.
    EXPECT_EQ(it.rotation(), 90);
    it.attach<LDPathNode>(it, Outline{{5, 5}}, PathInfo{.isCyclic = true, .orientation = PathOrientation::X}).start();
    sim::runFrames(4);
    // A single point gives no stretch to follow, so even a cyclic path leaves the sprite where the
    // first one ended.
    EXPECT_EQ(it.position(), (Vec2{0, 10}));
}

TEST_F(Paths, ASecondPathReplacesTheFirstAndAListenerMayRemoveTheSprite) {
    LDSprite& it = along(way, {.speed = 0});
    LDPathNode& second = *it.prepareMovementOnPathWithUniqueName("way");
    // Preparing a path sets the sprite on its first point, 10, and holds it there until `start`.
    EXPECT_THAT(xsOf(it, 2), ElementsAre(10, 10));
    second.start();
    it.pathMovementHasChangedPoint.listen(*level, [] { ADD_FAILURE() << "heard from a sprite that is gone"; });
    // The shared notice goes out before the sprite's own, so removing the sprite here must silence
    // the listener above.
    ldNotifications().pathMovementHasChangedPoint.listen(*level, [](LDSprite& moved) { moved.removeSelf(); });
    sim::runFrames(3);
    EXPECT_TRUE(level->allSprites().empty());
}

TEST_F(Paths, AHiddenCurveIsStillAPathAndStillSolid) {
    play({BezierInfo{.uniqueName = "arc",
                     .isPath = true,
                     .curves = {{{0, 0}, {0, 400}, {1000, 400}, {1000, 0}}},
                     .kind = BodyKind::Static}});
    const LDBezier& arc = *level->bezierWithUniqueName("arc");
    EXPECT_EQ(arc.ldPathPoints().size(), 25);
    EXPECT_EQ(arc.numChildren(), 0);
    // Halfway, a cubic curve weighs its four points 1, 3, 3 and 1 over 8: y is (3 * 400 + 3 * 400)
    // / 8 = 300, at x = 500.
    EXPECT_NEAR(physics().rayCast({500, 0}, {500, 500}).at(0).position.y, 300, 1);
}

class Animations : public AuthoredLevels {
protected:
    LDSprite& animated(std::vector<LDAnimationFrameInfo> frames, PlaybackInfo playback = {}) {
        document.animations["walk"] = {.sheetName = "toys", .sheetImage = "toys.png", .frames = std::move(frames)};
        document.animations["rest"] = {.sheetName = "toys", .sheetImage = "toys.png", .frames = {{"c"}}};
        // Documents are read once and kept, so without this a second call in a test would play the
        // frames of the first.
        spriteDocuments().clearInfo();
        playback.startsAtLaunch = true;
        // Slightly less than a frame, so that rounding cannot make a step wait for the frame
        // after.
        playback.delayPerUnit = kFrameSeconds * 0.999;
        return *play({sprite(
            "it", {.spriteName = "b", .animations = {{"walk", "toys.sprites", playback}, {"rest", "toys.sprites"}}})});
    }

    /// The frame shown after each step, told by its width.
    static std::string shown(const LDSprite& it, int frames) {
        std::string names;
        for (int i = 0; i < frames; ++i) {
            sim::runFrames(1);
            // Widths of 10, 20 and 30 give 'a', 'b' and 'c'.
            names += static_cast<char>('a' + it.width() / 10 - 1);
        }
        return names;
    }
};

TEST_F(Animations, StepsThroughItsFramesAndEnds) {
    // The 2 holds "b" for two units, hence the double letter in each round.
    EXPECT_EQ(shown(animated({{"a"}, {"b", 2}, {"c"}}, {.loops = true}), 9), "abbcabbca");
    EXPECT_EQ(shown(animated({{"a"}, {"b"}}, {.repetitions = 2}), 6), "ababbb");
    EXPECT_EQ(shown(animated({{"a"}, {"b"}}, {.restoresFirstFrame = true}), 4), "abaa");
    // A frame missing from the sheet still takes its time, with the picture before it left
    // standing.
    EXPECT_EQ(shown(animated({{"a"}, {"missing"}, {"c"}}), 3), "aac");
    const LDSprite& still = animated({});
    // Without frames nothing plays, and the sprite keeps the frame "b" it was made with.
    EXPECT_EQ(shown(still, 2), "bb");
    EXPECT_FALSE(still.ldActiveAnimNode());
}

TEST_F(Animations, TellsItsListenersWhoMaySwitchItOrRemoveTheSprite) {
    const FrameNotifications step{{"foot", "left"}, {"loud", true}, {"size", 2.0}};
    LDSprite& it = animated({{"a"}, {"b", 1, step}}, {.loops = true});
    std::vector<FrameNotifications> heard;
    it.animationHasChangedFrame.listen(it, [&](const FrameNotifications& told) { heard.push_back(told); });
    // Even a looping animation tells its end after each round. The switch comes after the first,
    // so "b" is shown, and its notice heard, only once.
    it.animationHasEnded.listen(it, [&] { it.prepareAnimationNamed("rest"); });
    EXPECT_EQ(shown(it, 5), "abccc");
    EXPECT_THAT(heard, ElementsAre(step));

    it.prepareAnimationNamed("walk")->playAnimation();
    ldNotifications().animationHasEnded.listen(*level, [](LDSprite& ended) { ended.removeSelf(); });
    sim::runFrames(5);
    EXPECT_TRUE(level->allSprites().empty());
}

}  // namespace
}  // namespace tolvo::level_doc
