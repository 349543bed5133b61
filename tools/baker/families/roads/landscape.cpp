#include <algorithm>

#include "tools/baker/families/roads/road_document.h"

namespace tolvo::baker {
namespace {

using Depth = RoadDocument::Depth;

/// The camera never sees further below the road than this, even from the top of a jump.
constexpr double kSeenDepth = 1500;
/// Earth reaches this far under its neighbours, so that no sky shows between them.
constexpr double kSeam = 3;
/// Below a bridge's ends.
constexpr double kRiverLevel = 330;
constexpr double kRimWidth = 10;
constexpr double kTurf = 8;

/// One column of earth tiles, enlarged to the stretch's width, which keeps the document small.
void fillBelow(RoadDocument& road, const Stretch& stretch, const std::string& ground, double top) {
    const double width = stretch.right() - stretch.left();
    const char* label = width > 1000 ? "earth-wide" : width > 500 ? "earth" : "earth-narrow";
    const TrackPiece& earth = road.shelf.block(stretch.place, label, ground);
    const Size tile = road.shelf.sizeOf(earth);
    const double height = tile.height * width / tile.width;
    const double floor = std::ranges::max(stretch.surface, {}, &Vec2::y).y + kSeenDepth;
    const double right = std::min(stretch.right() + kSeam, road.length());
    for (bool isFlipped = false; top < floor; top += height, isFlipped = !isFlipped) {
        road.add(Depth::Road, earth, {stretch.left(), top - kSeam, right, top + height}).texture.flipX = isFlipped;
    }
}

void addRiver(RoadDocument& road, const Stretch& bridge, const std::string& ground) {
    const TrackPiece& sea = road.shelf.thing(bridge.place, "sea");
    const Size size = road.shelf.sizeOf(sea);
    const double bank = bridge.surface.front().y;
    const double bed = bank + kRiverLevel + size.height * (bridge.right() - bridge.left()) / size.width;
    road.add(Depth::Scenery, sea, {bridge.left(), bank + kRiverLevel, bridge.right(), bed + kScenerySink});
    fillBelow(road, bridge, ground, bed);

    const TrackPiece& rim = road.shelf.named(bridge.place, "prop-rim-" + ground);
    for (const double x : {bridge.left(), bridge.right() - kRimWidth}) {
        road.add(Depth::Scenery, rim, {x, bank + kTurf, x + kRimWidth, bed});
    }
}

/// The lowest point of the road between two places. Nothing where a bridge or the road's end lies between.
std::optional<double> footing(const RoadDocument& road, double left, double right) {
    constexpr double kStep = 20;
    double lowest = road.lane().surfaceAt(left);
    for (double x = left; x < right + kStep; x += kStep) {
        const Stretch* stretch = road.lane().stretchAt(x);
        if (!stretch || stretch->ground.empty()) return std::nullopt;
        lowest = std::max(lowest, road.lane().surfaceAt(x));
    }
    return lowest;
}

/// From 0 to 1, evenly but without a pattern that shows.
double unevenness(int count) {
    return std::fmod(count * std::numbers::phi, 1);
}

struct Dressing {
    Depth depth;
    double spacing;
    double scale;
    /// The range of depths below the road at which a piece's foot lies.
    double shallowest;
    double deepest;
};

Dressing dressingOf(const std::string& keyword) {
    if (keyword == "backdrop") return {Depth::Backdrop, 1300, kSceneryScale, kScenerySink, kScenerySink};
    if (keyword == "bury") return {Depth::Front, 1100, kSceneryScale, 450, 850};
    return {Depth::Strewn, 330, 0.6, kScenerySink, kScenerySink};
}

bool hasRoom(const RoadDocument& road, Depth depth, double left, double right) {
    // Only a hill is wide enough to stand behind a pool.
    constexpr double kHillWidth = 1200;
    const auto isInTheWay = [=](const Bounds& box) { return box.xMin < right && left < box.xMax; };
    if (depth == Depth::Front || right - left > kHillWidth) return true;
    return std::ranges::none_of(road.pools, isInTheWay) &&
           (depth == Depth::Backdrop || std::ranges::none_of(road.standing, isInTheWay));
}

}  // namespace

void addSubsoil(RoadDocument& road, const std::string& ground) {
    for (const Stretch& stretch : road.lane().stretches) {
        if (stretch.ground.empty()) {
            addRiver(road, stretch, ground);
        } else {
            fillBelow(road, stretch, stretch.ground, stretch.bottom);
        }
    }
}

void addDressing(RoadDocument& road, const Line& line) {
    constexpr double kSmallest = 0.85;
    constexpr double kLargest = 1.15;
    constexpr double kMostTilt = 50;
    line.allowOptions({"every", "scale"});
    line.require(line.words.size() > 1, "name some scenery");
    const Dressing dressing = dressingOf(line.keyword());
    const double spacing = line.number("every", dressing.spacing);
    line.require(spacing > 0, "every must be more than 0");

    std::size_t placed = 0;
    for (int slot = 0; slot * spacing < road.length(); ++slot) {
        const TrackPiece& piece = road.shelf.thing(line, line.word(1 + placed % (line.words.size() - 1)));
        const double chance = unevenness(slot + line.line);
        const Size size = road.shelf.sizeOf(piece) *
                          (dressing.scale * line.number("scale", 1) * std::lerp(kSmallest, kLargest, chance));
        const double x = (slot + unevenness(3 * slot + line.line) / 2) * spacing;
        const std::optional<double> foot = footing(road, x - size.width / 2, x + size.width / 2);
        if (!foot || !hasRoom(road, dressing.depth, x - size.width / 2, x + size.width / 2)) continue;

        const double y =
            *foot + std::lerp(dressing.shallowest, dressing.deepest, unevenness(2 * slot)) - size.height / 2;
        level_doc::TextureInfo& texture = road.add(dressing.depth, piece, Bounds::around({x, y}, size)).texture;
        texture.flipX = ++placed % 3 == 0;
        if (dressing.depth == Depth::Front) texture.angle = (chance - 0.5) * kMostTilt;
    }
}

}  // namespace tolvo::baker
