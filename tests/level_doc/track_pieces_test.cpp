/*
 * Builds the shipped blocks and props with their bodies and tests them by rays, rolling wheels and
 * falls. `make` creates a piece, `lay` places a block and gives it a body, and `layRoad` joins
 * blocks into a road by measuring the ground with `groundAt`. `worstJolt` then drives a wheel
 * along that road and returns its roughest frame. Heights grow downwards, so ground that lies
 * higher has the smaller y.
 */
#include <algorithm>

#include "engine/texture/png.h"
#include "tests/level_doc/authored_levels.h"

namespace tolvo::level_doc {
namespace {

/// The shipped "road.sprites".
class TrackPieces : public LevelDocTest {
protected:
    TrackPieces() { setLevelPath("assets/levels/build"); }

    static const std::map<std::string, SpriteInfoPtr>& sheet(const std::string& name) {
        return spriteDocuments().sceneNodeForDocument("road.sprites").sheets.at(name).sprites;
    }

    static LDSprite& make(Group& parent, const std::string& name) {
        LDSprite* piece =
            createSpriteFromDocument(parent, name, name.starts_with("prop") ? "props" : "road", "road.sprites");
        require(piece, "there is no piece {}", name);
        return *piece;
    }

    /// Puts a block's lower left corner at `corner`, in a group if it is one that a child would move.
    static LDSprite& lay(const std::string& name, Vec2 corner, bool isFlipped = false) {
        // One dash, as in "kuai-10", means a block in a group; "kuai-2-meadow" has two and stands
        // on the stage itself.
        const bool isLoose = std::ranges::count(name, '-') == 1;
        Group& parent = isLoose ? stage().add<Group>() : stage();
        LDSprite& block = make(parent, name);
        block.setAnchor({0, 1});
        DisplayObject& holder = isLoose ? static_cast<DisplayObject&>(parent) : block;
        // A flip mirrors the block about its left edge, so it is first moved right by its width
        // and still covers the same stretch.
        holder.setPosition(corner + Vec2{isFlipped ? block.width() : 0, 0});
        holder.setXScale(isFlipped ? -1 : 1);
        // Comes last, so that the body is made from the holder's final place and flip.
        block.createPhysicObjectForSprite(holder);
        return block;
    }

    // The ray runs downwards, so its first hit is the uppermost surface at `x`. Where there is
    // nothing to hit, `at` throws.
    static double groundAt(double x) { return physics().rayCast({x, -5000}, {x, 5000}).at(0).position.y; }

    /// Lays blocks end to end from the origin, each joining the one before. A leading "-" flips one.
    static double layRoad(const std::vector<std::string>& names) {
        Vec2 end;
        for (const std::string& name : names) {
            // The leading dash must be off before `lay` counts the dashes in the name.
            const bool isFlipped = name.starts_with('-');
            LDSprite& block = lay(name.substr(isFlipped ? 1 : 0), {end.x, 0}, isFlipped);
            DisplayObject& holder = bodyOf(block) ? static_cast<DisplayObject&>(block) : *block.parent();
            // The block is laid at height 0 and then shifted so that its ground meets the end of
            // the road. Ground found at -52 counts as -50, so a road that ends at -100 moves the
            // block by -50.
            holder.translate({0, end.y - std::round(groundAt(end.x + 5) / 50) * 50});
            end.x += block.width();
            // Measured only after the shift and 5 units inside the block, where no neighbour can
            // be hit; rounding to 50 drops what the surface rises or falls in those units.
            end.y = std::round(groundAt(end.x - 5) / 50) * 50;
        }
        return end.x;
    }

    /// The greatest change from one frame to the next in the climb of a wheel that is driven along the road.
    static double worstJolt(double length, double radius, double speed) {
        auto& wheel = stage().add<Circle>(radius);
        wheel.setPosition({100, -radius - 40});
        Body& body =
            physics().addBody(wheel, {.fixtures = {{.shape = CircleCollider{radius}, .friction = 5, .bounce = 0}}});
        // Lets the wheel drop onto the road and settle, so that the landing is not counted as a
        // jolt.
        sim::runFrames(30);
        body.setLinearVelocity({speed, 0});
        double worst = 0;
        // The count of frames ends the run if the wheel sticks, and the last 100 units are left
        // out so that it does not roll off the road.
        for (int frame = 0; frame < 2000 && wheel.x() < length - 100; ++frame) {
            const double before = body.linearVelocity().y;
            // Renewed each frame, so that the wheel keeps turning at the rate of rolling: at speed
            // 300 and radius 20 that is 15 radians a second, given in degrees.
            body.setAngularVelocity(toDegrees(speed / radius));
            sim::runFrames(1);
            worst = std::max(worst, std::abs(body.linearVelocity().y - before));
        }
        EXPECT_GE(wheel.x(), length - 100) << "the wheel stuck";
        EXPECT_NEAR(wheel.y() + radius, groundAt(length - 10), 2);
        // The next run starts at the same place and must not meet this wheel.
        wheel.removeSelf();
        return worst;
    }
};

TEST_F(TrackPieces, AWheelFeelsNothingOfTheJoinsInALevelRoad) {
    const double length = layRoad({"kuai-2-meadow", "kuai-1", "-kuai-1-snow", "kuai-19", "-kuai-2", "kuai-18",
                                   "kuai-1-town", "kuai-26-moon", "kuai-1", "kuai-2-cave"});
    for (const double radius : {20, 45}) {
        for (const double speed : {300, 1130, 1710, 2390})
            EXPECT_LT(worstJolt(length, radius, speed), 1) << radius << ' ' << speed;
    }
}

TEST_F(TrackPieces, AWheelRollsSmoothlyOverSlopesAndBridges) {
    const double length =
        layRoad({"kuai-2", "kuai-6-meadow", "kuai-7", "-kuai-8-desert", "kuai-11-candy", "kuai-21", "kuai-28",
                 "kuai-14", "kuai-22-snow", "kuai-23", "kuai-12", "-kuai-9", "kuai-10", "kuai-3"});
    // Slopes do change the climb, so the bound is 100 here, against 1 on the level road.
    for (const double radius : {20, 45}) EXPECT_LT(worstJolt(length, radius, 800), 100) << radius;
}

TEST_F(TrackPieces, EveryBlockIsSolidWhereItIsDrawnAndCanBeTouchedThere) {
    // Has to come before any other use of the document in the test, since complaints about keys
    // are printed only while it is being read.
    EXPECT_EQ(consoleOf([] { sheet("road"); }), "") << "a key is missing";
    for (const auto& entry : sheet("road")) {
        const std::string& name = entry.first;
        // Of the blocks with a themed name only the meadow ones are tried.
        if (std::ranges::count(name, '-') > 1 && !name.ends_with("meadow")) continue;
        SCOPED_TRACE(name);
        const LDSprite& block = lay(name, {}, true);
        EXPECT_EQ(std::fmod(block.width(), 50) + std::fmod(block.height(), 50), 0);
        // Skips "kuai-" and reads up to the next dash, so "kuai-2-meadow" gives 2.
        const std::string touch =
            fmt::format("assets/images/scene/build/touch/kuai_bai-{}.png", std::stoi(name.substr(5)));
        EXPECT_EQ(Image().getImageInfo(touch), block.size());
        for (const Bitmap& picture : {readPng(block.file()), readPng({touch})}) {
            // The two pictures may differ in resolution, so each column and row is turned into
            // units first.
            const double unitsAPixel = block.width() / picture.width;
            for (int x = 10; x < picture.width - 10; x += 37) {
                int y = 0;
                while (y < picture.height && picture.at(x, y).a < 128) ++y;
                // The block lies flipped, so a picture's column is counted from the right edge,
                // and its top row is at minus the height. In a block 200 wide drawn with 400
                // pixels, column 10 is at 200 - 10.5 * 0.5 = 194.75.
                EXPECT_NEAR(groundAt(block.width() - (x + 0.5) * unitsAPixel), y * unitsAPixel - block.height(), 2);
            }
        }
        // Each block is laid at the origin, so one left behind would catch the rays meant for the
        // next.
        clearChildren(stage());
    }
}

TEST_F(TrackPieces, TheFallingBlockDropsFromBetweenItsNeighbours) {
    lay("kuai-2-meadow", {0, 200});
    // A name with one dash puts the block in a group, which carries the body and is what falls.
    const Group& falling = *lay("kuai-10", {500, 100}).parent();
    lay("kuai-2-meadow", {1000, 200});
    bodyOf(falling)->setType(BodyType::Dynamic);
    sim::runFrames(45);
    // It started at 100, so it has dropped more than 700 units without catching on a neighbour.
    EXPECT_GT(falling.y(), 800);
}

TEST_F(TrackPieces, OnlyWhatIsDrivenOnOrPushedBlocksTheCar) {
    std::vector<std::string> solid;
    std::vector<std::string> sensors;
    for (const auto& entry : sheet("props")) {
        LDSprite& prop = make(stage(), entry.first);
        EXPECT_TRUE(prop.isVisible && prop.alpha() == 1 && prop.scales() == (Vec2{1, 1})) << entry.first;
        // A prop without a body goes into neither list. The sheet is an ordered map, so the names
        // arrive sorted, as the lists below expect them.
        if (const Body* body = prop.createPhysicObjectForSprite())
            (body->isSensor() ? sensors : solid).push_back(entry.first);
        prop.removeSelf();
    }
    EXPECT_THAT(sensors, testing::ElementsAre("prop-ci-1", "prop-ci-2", "prop-qiu-1", "props-2", "props-3", "props-6",
                                              "props-7", "props-9"));
    EXPECT_THAT(solid, testing::ElementsAre("prop-boat-1", "prop-qiu-2", "prop-w1", "prop-wooden-1", "prop-wooden-2",
                                            "prop-wooden-3", "prop-wooden-4", "prop-wooden-5", "props-4", "props-5"));
}

}  // namespace
}  // namespace tolvo::level_doc
