/*
 * Drives the roads of the course game and checks what stands on them. One parameterised test takes
 * a car to the finish on each level from 1 to 30; the others open a single level and watch its
 * sprites, joints, sounds and gravity while the car passes. Sprites are looked up by name once the
 * level is open, since they belong to the road now loaded.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "level_doc/nodes/joint.h"
#include "tests/journeys/support/course_game_test.h"

namespace tolvo::course_game {
namespace {

using level_doc::LDSprite;
using testing::Contains;
using testing::HasSubstr;

class EveryRoad : public CourseGameTest, public testing::WithParamInterface<int> {};

// The level number also serves as the index into the course list, so level 1 gets the second
// entry's car and level 30 needs at least 31 entries.
TEST_P(EveryRoad, IsDrivenToTheFinish) {
    // Each road has another car.
    open(GetParam(), ui::course::courseInfo()[GetParam()].key);
    EXPECT_TRUE(driveToFinish()) << "stuck at " << carX();
}

// The last is a pair of roads.
INSTANTIATE_TEST_SUITE_P(CourseGame, EveryRoad, testing::Range(1, 31));

class CourseRoads : public CourseGameTest {
protected:
    /// The first sprite of the road that has this unique name, or shows this picture.
    static LDSprite& sprite(std::string_view name) {
        // Handles of sprites that have left the road are empty and are skipped. A name that
        // nothing matches throws, so a test stops there instead of going on with a wrong sprite.
        for (const Handle<DisplayObject>& object : game().road().allSprites()) {
            auto* found = static_cast<LDSprite*>(object.get());
            if (found && (found->ldUniqueName == name || found->sdSpriteName() == name)) return *found;
        }
        throwError("the road has no {}", name);
    }
};

TEST_F(CourseRoads, LaterLevelsPairTwoOfTheFirstTwentyRoads) {
    EXPECT_THAT(roadPieces(29), testing::ElementsAre("levelstart", "level29", "levelend"));
    for (int level = 30; level < 130; ++level) {
        // The pattern must match the whole name, which allows level1 to level20 and rules out
        // level21. The size is asserted before the two middle pieces are indexed.
        const auto road = testing::MatchesRegex("level([1-9]|1[0-9]|20)");
        const std::vector<std::string> pieces = roadPieces(level);
        ASSERT_THAT(pieces, testing::ElementsAre("levelstart", road, road, "levelend"));
        EXPECT_NE(pieces[1], pieces[2]);
    }
}

TEST_F(CourseRoads, DocumentsOverlapByTwentyAndKeepTheirNamesApart) {
    open(4);
    // The three lengths add up to 23000, and three overlaps of 20 leave 22940.
    EXPECT_NEAR(game().road().xMax(), 5000 + 9500 + 8500 - 3 * 20, 0.1);
    const LDSprite& ball = sprite("ball");
    EXPECT_EQ(game().road().spriteWithUniqueName("ball", *ball.loaderID), &ball);
    // The same unique name looked up under another document's loader finds nothing, which is what
    // keeps equal names in joined documents apart.
    EXPECT_EQ(game().road().spriteWithUniqueName("ball", *sprite("props-barn").loaderID), nullptr);
    EXPECT_EQ(game().road().canExplodeBalloons().size(), 2U);
}

TEST_F(CourseRoads, ABirdFlapsAlongItsPath) {
    open(1);
    const LDSprite& bird = sprite("bird-1");
    const Vec2 place = bird.position();
    const int frame = bird.ldActiveAnimNode()->currentAnimationFrame();
    sim::waitMs(200);
    EXPECT_GT(bird.x(), place.x + 10);
    EXPECT_NE(bird.ldActiveAnimNode()->currentAnimationFrame(), frame);
}

TEST_F(CourseRoads, TheCaveIsDarkAndCloudlessOnlyWhileTheCarIsInIt) {
    open(7);
    // Both signs have to agree, so a moment when only the darkness or only the clouds have changed
    // counts as neither inside nor outside. The car also backs out and enters again, to show that
    // the change works in both directions.
    const auto isInCave = [] { return isShown("black.png") && !game().ctx().cloud1->isVisible; };
    const auto isOutside = [] { return !isShown("black.png") && game().ctx().cloud1->isVisible; };
    ASSERT_TRUE(driveUntil(isInCave));
    sim::waitMs(1000);
    EXPECT_THAT(audio().playingFiles(), Contains(HasSubstr("bg_cave")));
    ASSERT_TRUE(driveUntil(isOutside, kBehind));
    ASSERT_TRUE(driveUntil(isInCave));
    EXPECT_TRUE(driveUntil(isOutside));
    EXPECT_FALSE(game().gameFinished());
}

TEST_F(CourseRoads, TheOasisHoldsTheCarAndTheDunesRaiseDust) {
    open(25);
    // The oasis shows as a gravity scale below 1 on the chassis, which must return to exactly 1
    // beyond it.
    const auto weight = [] { return bodyOf(game().playerCar().getChassis())->gravityScale(); };
    EXPECT_TRUE(driveUntil([&] { return weight() < 1; }));
    EXPECT_TRUE(driveUntil([&] { return weight() == 1; }));

    open(5);
    EXPECT_TRUE(driveUntil([] { return isShown("smoke3.png"); }));
}

TEST_F(CourseRoads, AWireCutsTheLoadLoose) {
    open(12);
    const Handle<LDSprite> load = sprite("load");
    const double height = load->y();
    ASSERT_EQ(load->jointsList().size(), 1U);
    // Y grows downwards, so the load has fallen by 300. The car must still be behind it, as the
    // load comes down ahead.
    ASSERT_TRUE(driveUntil([&] { return load->y() > height + 300; }));
    EXPECT_TRUE(load->jointsList().empty());
    EXPECT_LT(carX(), load->x());
}

TEST_F(CourseRoads, TheBallOpensThePresentWhichShowsARainbow) {
    open(4);
    // A handle, because the present is removed when it opens and the handle then turns empty.
    const Handle<LDSprite> present = sprite("props-present");
    const LDSprite& rainbow = sprite("rainbow");
    EXPECT_FALSE(rainbow.isVisible);
    EXPECT_TRUE(driveUntil([&] { return !present; }));
    EXPECT_TRUE(rainbow.isVisible);
}

}  // namespace
}  // namespace tolvo::course_game
