/*
 * Builds small levels on the stage and checks where their pieces stand, which levels are refused,
 * where a block can be touched and how the camera follows its focus. The layout tests go through
 * layOut(), which adds the start and the finish and creates the level, and then through boxOf(),
 * which turns a piece's bounds back into the file's coordinates by taking off the level's origin.
 */
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "level_doc/runtime.h"
#include "tests/foundation/support/foundation_test.h"
#include "track/build/camera_manager.h"
#include "track/level/build_rules.h"
#include "track/level/piece_makers.h"
#include "track/level/xml_loader.h"

namespace tolvo::track {
namespace {

class LevelLayout : public FoundationTest {
protected:
    /// Lays the items out between a start and a finish.
    void layOut(std::vector<LevelItem> items) {
        // Added at the end, so that the test's own items keep their places at the front.
        items.insert(items.end(), {{.name = "props-8"}, {.name = "props-9", .position = {1013, 7}}});
        level.emplace(LevelFile{{items}});
        level->createLevel(stage());
    }

    /// In the file's coordinates.
    Bounds boxOf(int member) const {
        return Matrix::placing(-level->origin()).apply(level->getAllMembers().at(member)->contentBounds());
    }

    level_doc::Runtime runtime;
    std::optional<TrackLevelLoader> level;
};

TEST_F(LevelLayout, PiecesStandOnTheirLowerLeftCornerAndTheFirstBlockLiesOnTheGrid) {
    layOut({{.name = "kuai-41-snow", .position = {7, 7}},
            {.name = "props-15"},
            {.name = "kuai-2", .position = {110, 320}},
            {.name = "kuai-2", .position = {110, 320}, .flipX = true, .flipY = true},
            {.name = "props-4", .scale = {2, 1}, .position = {110, 320}, .flipX = true},
            {.name = "props-13-2", .position = {0, 100}},
            {.name = "props-6", .position = {0, 100}}});

    // Member indices run one behind the list here, as one of the first two items takes no place
    // among the members: member 1 is the plain kuai-2. Its position (110, 320) is its left and
    // lower edge, with y growing downwards.
    EXPECT_EQ(boxOf(1), (Bounds{110, 120, 610, 320}));
    EXPECT_EQ(boxOf(2), boxOf(1));
    // Scaled to twice its width, the piece still starts at x 110, and the flip does not move its
    // box either.
    EXPECT_EQ(boxOf(3), (Bounds{110, 220, 1610, 320}));
    EXPECT_EQ(boxOf(4).yMax, 108);
    EXPECT_EQ(boxOf(5), (Bounds{0, -110, 210, 100})) << "at its icon scale";

    const Vec2 firstBlock = level->getAllMembers()[1]->position();
    EXPECT_EQ(snapPosition(firstBlock), firstBlock);
    EXPECT_LT(distance(level->endPosMark().localToContent(), screen().center()), kCellSide);
}

TEST_F(LevelLayout, RefusesAnUnknownPieceAndALevelWithoutItsMarks) {
    EXPECT_THROW(layOut({{.name = "kuai-999"}}), Error);
    // A start without a finish; layOut() would have added both.
    EXPECT_THROW(TrackLevelLoader(LevelFile{{{{.name = "props-8"}}}}).createLevel(stage()), Error);
}

TEST_F(LevelLayout, ABlockIsTouchedWithinItsOutlineHoweverItIsFlipped) {
    auto& wedge = stage().add<TouchFriendlyPiece>("kuai-16");
    EXPECT_EQ(wedge.contentBounds(), (Bounds{0, -275, 500, 125}));
    // Both points lie inside the bounds, so only the outline can tell them apart. Mirroring the
    // piece mirrors the answer, from x 450 to -450.
    EXPECT_TRUE(wedge.isHitAt({450, -100}) && !wedge.isHitAt({50, -100}));
    wedge.scale(-1, 1);
    EXPECT_TRUE(wedge.isHitAt({-450, -100}) && !wedge.isHitAt({-50, -100}));
}

TEST_F(LevelLayout, TheCameraCatchesUpWithAMovingFocusAndHeedsItsLocks) {
    Group& ground = display::newGroup(display::newGroup(stage()));
    Group& car = display::newGroup(ground);
    CameraManager camera(*ground.parent());
    camera.addLayer("ground", ground);
    camera.start();
    car.setPosition(screen().center() + Vec2{3, -3});
    // Only about 4 units off the centre, the focus is near enough that there is nothing to catch
    // up with.
    EXPECT_FALSE(camera.faceTo(car, 0.05));

    // 70 frames move the car 2800 to the right and 700 down.
    const auto driveOn = [&car] {
        for (int frame = 0; frame < 70; ++frame) {
            car.translate({40, 10});
            sim::runFrames(1);
        }
    };
    car.translate({2000, 0});
    EXPECT_TRUE(camera.faceTo(car, 0.05));
    driveOn();
    EXPECT_LT(distance(car.localToContent(), screen().center()), 1);

    camera.lockY(true);
    driveOn();
    // With y locked the camera follows sideways only, so the 700 driven downwards remain as the
    // car's distance from the centre.
    EXPECT_LT(distance(car.localToContent(), screen().center() + Vec2{0, 700}), 1);
    camera.lockY(false);
    sim::waitMs(2000);
    EXPECT_LT(distance(car.localToContent(), screen().center()), 1);
}

}  // namespace
}  // namespace tolvo::track
