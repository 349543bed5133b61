/*
 * Checks a level plan against the rules of level design. checkLevelPlan first finds the one start
 * and the one finish, since the later checks measure from their boxes. It then looks at the road
 * under the car, the stars, the view of both marks and the scripts. A rule broken by a piece is
 * reported at that piece's place, and something missing at the file.
 */
#include "tools/baker/levels/level_plan.h"

namespace tolvo::baker {
namespace {

constexpr int kLeastStars = 3;
/// The car is set down this far left of the start mark, and may be this long.
constexpr double kCarBehindStart = 260;
constexpr double kLongestCar = 500;
/// The marks are drawn behind everything. Scenery up to this height may stand before them.
constexpr double kLowScenery = 160;

const PlacedPiece& onlyMark(const LevelPlan& plan, std::string_view label, const Place& file) {
    const PlacedPiece* mark = nullptr;
    for (const PlacedPiece& placed : plan.pieces) {
        if (placed.piece->label != label) continue;
        // A second mark fails at its own place, not at that of the first.
        placed.place.require(!mark, "there is a {} already", label);
        placed.place.require(!placed.isLoose, "the {} cannot be loose", label);
        mark = &placed;
    }
    // The code relies on fail() not returning, as the pointer is followed next.
    if (!mark) file.fail(fmt::format("the level has no {}", label));
    return *mark;
}

void checkInSight(const LevelPlan& plan, const PlacedPiece& mark) {
    for (const PlacedPiece& placed : plan.pieces) {
        const bool isTall = placed.piece->kind == TrackPiece::Kind::Scenery && placed.box.height() > kLowScenery;
        // The mark is among these pieces and meets its own box, so it must not itself be tall
        // scenery.
        placed.place.require(!isTall || !placed.box.intersects(mark.box), "the {} hides the {}", placed.piece->label,
                             mark.piece->label);
    }
}

void checkGroundUnderCar(const LevelPlan& plan, const PlacedPiece& start) {
    const double carX = start.box.center().x - kCarBehindStart;
    // The rear, middle and front of the longest car. With the start's centre at 1000 the car
    // stands at 740, and the road is tested at 490, 740 and 990.
    for (const double x : {carX - kLongestCar / 2, carX, carX + kLongestCar / 2}) {
        // Only the first road counts, as the car starts there. Beyond its ends the stretch is
        // null, which fails just as a gap or a loose block does.
        const Stretch* stretch = plan.roads.front().stretchAt(x);
        start.place.require(stretch && stretch->isSolid, "the car needs fixed road from {} to the left of the start",
                            kCarBehindStart + kLongestCar / 2);
    }
}

void checkStars(const LevelPlan& plan, const PlacedPiece& finish, const Place& file) {
    int stars = 0;
    for (const PlacedPiece& placed : plan.pieces) {
        if (placed.piece->label != "star") continue;
        // Left edges are compared, so a star level with the finish's left edge is already too far.
        placed.place.require(placed.box.xMin < finish.box.xMin, "this star lies beyond the finish");
        ++stars;
    }
    file.require(stars >= kLeastStars, "a level needs {} stars, and this has {}", kLeastStars, stars);
}

}  // namespace

void checkLevelPlan(const LevelPlan& plan, const Place& file) {
    const PlacedPiece& start = onlyMark(plan, "start", file);
    const PlacedPiece& finish = onlyMark(plan, "finish", file);
    // The boxes may not even touch: the finish's left edge has to be past the start's right edge.
    finish.place.require(finish.box.xMin > start.box.xMax, "the finish lies to the right of the start");
    checkGroundUnderCar(plan, start);
    checkStars(plan, finish, file);
    checkInSight(plan, start);
    checkInSight(plan, finish);
    for (const PlacedPiece& placed : plan.pieces) {
        for (const auto& [trigger, script] : placed.scripts) {
            placed.place.require(script.find("target=") == std::string::npos, "a track's scripts have no target");
        }
    }
}

}  // namespace tolvo::baker
