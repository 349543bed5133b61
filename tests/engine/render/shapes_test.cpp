/*
 * Checks the geometry of shapes and how sprites step through frames on the simulated clock.
 * Expected bounds follow from position, anchor, size and stroke. Sprites move only when runFrames
 * advances the clock, at 60 steps a second, and report their progress through spriteEvent.
 */
#include "tests/engine/render/window_test.h"

namespace tolvo {
namespace {

using namespace display;
using Shapes = WindowTest;

TEST_F(Shapes, BoundsFollowAnchorsStrokesSizesAndVertices) {
    Rect& rect = newRect(stage(), {100, 100}, {40, 20});
    rect.setAnchor({0, 1});
    rect.strokeWidth = 4;
    // The anchor puts the lower left corner at (100, 100), and half the stroke lies outside: 100 -
    // 2, 80 - 2, 140 + 2, 100 + 2.
    EXPECT_EQ(rect.contentBounds(), (Bounds{98, 78, 142, 102}));

    Line& line = newLine(stage(), {10, 50}, {110, 50});
    line.strokeWidth = 6;
    EXPECT_EQ(line.contentBounds(), (Bounds{10, 47, 110, 53}));
    line.append({110, 90});
    // The ends have no caps, so the new stretch widens the bounds by 3 to the right but stops at
    // 90.
    EXPECT_EQ(line.contentBounds(), (Bounds{10, 47, 113, 90}));

    Mesh& mesh = newMesh(stage(), {.vertices = {{0, -10}, {40, -10}, {0, 50}}});
    EXPECT_EQ(mesh.vertexOffset(), (Vec2{20, 20}));
    mesh.setAnchor({0, 1});
    mesh.setWidth(80);
    EXPECT_EQ(mesh.contentBounds(), (Bounds{0, -60, 80, 0}));
    mesh.setVertex(1, {50, -10});
    // The width set before is kept as a stretch of 2, so a vertex at 50 reaches 100.
    EXPECT_EQ(mesh.contentBounds(), (Bounds{0, -60, 100, 0}));
    EXPECT_THROW(newMesh(stage(), {.vertices = {{}, {}, {}}, .indices = {0, 1, 3}}), Error);
}

TEST_F(Shapes, AreTouchedOnlyWithinTheirOutline) {
    const Circle& circle = newCircle(stage(), {}, 10);
    EXPECT_TRUE(circle.covers({6, 6}));
    // Inside the circle's box, but about 11.3 from the centre.
    EXPECT_FALSE(circle.covers({8, 8}));
    const PolygonShape& wedge = newPolygon(stage(), {}, {{100, 100}, {120, 100}, {100, 120}});
    EXPECT_TRUE(wedge.covers({-2, -2}));
    EXPECT_FALSE(wedge.covers({2, 2}));
}

TEST_F(Shapes, ASpritePlaysItsSequencesOnTheClock) {
    const ImageSheet sheet(writePicture("sheet.png", quarters(16)), {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 8, 4}});
    Sprite& sprite =
        newSprite(page, sheet, {{.name = "all"}, {.name = "twice", .frames = {2, 1}, .time = 200, .loopCount = 2}});
    std::vector<SpritePhase> phases;
    sprite.spriteEvent.listen(sprite, [&](SpritePhase phase) { phases.push_back(phase); });
    sprite.setSize({16, 16});
    sprite.setSequence("twice");
    // The size was set on a frame of 8 × 8, a scale of 2, which carries over to this sequence's
    // first frame of 8 × 4.
    EXPECT_EQ(sprite.size(), (Size{16, 8}));
    EXPECT_EQ(graphics().screenshot().at(2, 2), kBluePixel);

    sprite.play();
    // Two frames in 200 ms give each 100 ms, or six steps. Five pass here, the pause counts for
    // nothing, and the one after it completes the frame.
    sim::runFrames(5);
    sprite.pause();
    sim::runFrames(30);
    EXPECT_EQ(sprite.frame(), 0);
    sprite.play();
    sim::runFrames(1);
    EXPECT_EQ(sprite.frame(), 1);

    sim::runFrames(18);
    using enum SpritePhase;
    // Both loops end after 24 steps. Playing on after the pause announces no second Began.
    EXPECT_EQ(phases, (std::vector{Began, Next, Loop, Next, Ended}));
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_EQ(graphics().screenshot().at(2, 2), kGreenPixel);

    sprite.play();
    EXPECT_EQ(sprite.frame(), 0);
    sprite.spriteEvent.listen(sprite, [&](SpritePhase) { sprite.removeSelf(); });
    sim::runFrames(30);
    EXPECT_EQ(page.numChildren(), 0);
}

TEST_F(Shapes, SpritesStartedOrPausedDuringAStepWaitForTheNext) {
    const ImageSheet sheet(writePicture("sheet.png", quarters(16)), {{0, 0, 8, 8}, {8, 0, 8, 8}});
    Sprite& first = newSprite(page, sheet, {});
    Sprite& second = newSprite(page, sheet, {});
    Sprite& third = newSprite(page, sheet, {});
    first.spriteEvent.listen(first, [&](SpritePhase phase) {
        if (phase == SpritePhase::Began) return;
        second.pause();
        third.play();
    });
    const int listeners = engine().counts().listeners;
    first.play();
    second.play();

    sim::runFrames(1);
    EXPECT_EQ(first.frame(), 1);
    // The first sprite's event pauses the second before its turn and starts the third, which must
    // not move until the next step. Two sprites are then playing, each with one listener.
    EXPECT_EQ(second.frame(), 0);
    EXPECT_EQ(third.frame(), 0);
    EXPECT_EQ(engine().counts().listeners, listeners + 2);

    sim::runFrames(1);
    EXPECT_EQ(first.frame(), 0);
    EXPECT_EQ(third.frame(), 1);
    first.removeSelf();
    third.removeSelf();
    EXPECT_EQ(engine().counts().listeners, listeners);
}

}  // namespace
}  // namespace tolvo
