/*
 * Opens the scene of each shipped course on two device profiles and holds the ghosts found there
 * to the workshop's placement rules. Free building is opened first for its palette's bounds, which
 * are joined to those of the course's own palette, so that one pass checks a car against both.
 * Each ghost is checked by itself for its place; then the bricks are compared in pairs, and the
 * collected names are judged as a whole car.
 */
#include "car/document/car_data.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "tests/app/support/game_test.h"
#include "workshop/course/course_build.h"
#include "workshop/rules/limits.h"
#include "workshop/scene_draw.h"

namespace tolvo::workshop {
namespace {

class ShippedCourses : public app::GameTest, public testing::WithParamInterface<std::string> {
protected:
    // The parameter is a device key. Its profile is dereferenced unchecked, so a new value in the
    // suite below must name an existing profile.
    ShippedCourses() : GameTest([](EngineOptions& o) { o.device = *deviceProfile(GetParam()); }) {}

    static const BuildPage& open(std::string_view key) {
        ui::gotoScene(ui::scene_info::draw(1, std::string(key)));
        // The scene asked for is read as the current one after this frame. The casts to references
        // throw if the scene or page has another type.
        sim::runFrames(1);
        return dynamic_cast<BuildPage&>(*dynamic_cast<SceneDraw&>(*scenes().current()).bench().buildGroup->parent());
    }
};

void expectDroppable(const car::Piece& piece, const Bounds& palette) {
    const car::BaseGrid grid = car::config::liveGrid();
    const Bounds box = piece.contentBounds();
    EXPECT_TRUE(SCREEN_BOUNDS().encloses(box));
    EXPECT_FALSE(box.intersects(palette));
    if (piece.isSticker()) return;
    // Snapping must leave the piece where it is: a position already on the grid is its own nearest
    // place. Stickers have returned above, since they need no grid.
    const Vec2 snapped = piece.isBrick() ? snapBrick(piece.position(), grid) : snapWheel(piece.position(), grid);
    EXPECT_NEAR(distance(snapped, piece.position()), 0, 1e-6);
}

void expectNoOverlap(const std::vector<const car::Piece*>& bricks) {
    const std::vector<CellMask> masks = carBodyMasks();
    const auto footprint = [&masks](const car::Piece* brick) {
        return footprintOf(brick->name, brick->contentBounds(), masks);
    };
    for (const car::Piece* a : bricks) {
        for (const car::Piece* b : bricks) {
            // Comparing addresses takes a pair once and leaves out a brick against itself: three
            // bricks give three checks, not nine.
            EXPECT_FALSE(a < b && bricksOverlap(footprint(a), footprint(b), car::config::liveGrid(),
                                                APP().config.game.gridScale))
                << a->name << " and " << b->name;
        }
    }
}

TEST_P(ShippedCourses, ObeyThePlacementRulesAreCompleteAndLieClearOfThePalettes) {
    start({.firstScreen = ui::scene_info::draw(1, "free")});
    // A course car can be reopened in free building.
    const Bounds freePalette = open(ui::course::FREE).getBounds();
    for (const ui::CourseEntry& course : ui::course::courseInfo()) {
        SCOPED_TRACE(course.key);
        const auto& page = dynamic_cast<const CourseBuild&>(open(course.key));
        Bounds palette = page.getBounds();
        palette.include(freePalette);

        std::vector<std::string> names;
        std::vector<const car::Piece*> bricks;
        std::map<car::BlockType, std::vector<std::string>> placed;
        for (const Ghost* ghost : page.ghosts()) {
            const car::Piece& piece = ghost->piece;
            SCOPED_TRACE(piece.name);
            expectDroppable(piece, palette);
            names.push_back(piece.name);
            if (piece.isBrick()) {
                bricks.push_back(&piece);
            } else {
                const int most = piece.isWheel() ? kMostWheels : kMostStickers;
                // Asked before the piece is added, with the earlier ones of its type: no piece to
                // replace means there was still room for it.
                EXPECT_EQ(pieceToReplace(placed[piece.blockType], piece.name, most), std::nullopt);
                placed[piece.blockType].push_back(piece.name);
            }
        }
        expectNoOverlap(bricks);
        EXPECT_TRUE(isCompleteCar(names));
        // A child of the course's data that got no ghost would otherwise go unnoticed.
        EXPECT_EQ(names.size(), car::readCarData(car::CarFolder::ofCourse(course.key).document())->children.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ShippedCourses, testing::Values("desktop", "tablet"),
                         [](const auto& device) { return device.param; });

}  // namespace
}  // namespace tolvo::workshop
