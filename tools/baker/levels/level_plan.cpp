/*
 * Turns a level's source text into the level file that the game reads. makeLevel reads the plan,
 * checks it, adds the earth and converts the result, in that order, so the rules are checked on
 * the source's own pieces. The conversion sorts the scenery by size, turns each placed piece into
 * an item and puts it in its layer. Road answers questions about the height and the stretch at a
 * given x.
 */
#include "tools/baker/levels/level_plan.h"

#include <algorithm>

namespace tolvo::baker {
namespace {

using Kind = TrackPiece::Kind;

/// The layers of a level file, back to front.
enum Layer { Backdrop, Blocks, Things, Front, LayerCount };

Layer layerOf(const PlacedPiece& placed) {
    // Tested first, because scenery drawn over the road would otherwise go to the backdrop.
    if (placed.isInFront) return Front;
    if (placed.piece->kind == Kind::Scenery) return Backdrop;
    return placed.piece->kind == Kind::Prop ? Things : Blocks;
}

track::LevelItem itemOf(const PlacedPiece& placed) {
    track::LevelItem item{.name = placed.piece->name,
                          .isFixed = !placed.isLoose,
                          .position = {placed.box.xMin, placed.box.yMax},
                          .rotation = placed.rotation,
                          .actions = placed.scripts};
    if (!placed.isLoose) {
        item.flipX = placed.flipX;
        item.flipY = placed.flipY;
        return item;
    }
    // A loose piece is mirrored by its scale, and a block then hangs from another of its corners.
    item.scale = {placed.flipX != placed.isBackwards ? -1.0 : 1.0, placed.flipY ? -1.0 : 1.0};
    // The shares count from the upper left corner: unmirrored is (0, 1), the lower left; mirrored
    // across is (1, 1), the lower right; mirrored upside down is (0, 0), the upper left.
    if (placed.piece->isRoad())
        item.position = placed.box.at(Vec2{item.scale.x < 0 ? 1.0 : 0, item.scale.y < 0 ? 0 : 1.0});
    return item;
}

}  // namespace

const Stretch* Road::stretchAt(double x) const {
    // Both ends count as inside, so where two stretches meet, the left one is found.
    const auto found =
        std::ranges::find_if(stretches, [x](const Stretch& s) { return s.left() <= x && x <= s.right(); });
    return found == stretches.end() ? nullptr : &*found;
}

double Road::surfaceAt(double x) const {
    x = std::clamp(x, stretches.front().left(), stretches.back().right());
    const std::vector<Vec2>& points = stretchAt(x)->surface;
    // The search starts at the second point so that there is one before it. Between (0, 0) and
    // (100, 50), an x of 50 gives a share of 0.5 and a y of 25.
    const auto next = std::find_if(points.begin() + 1, points.end(), [x](Vec2 point) { return point.x >= x; });
    const Vec2 previous = *(next - 1);
    return lerp(previous, *next, (x - previous.x) / (next->x - previous.x)).y;
}

track::LevelFile toLevelFile(PieceShelf& shelf, const LevelPlan& plan) {
    std::vector<PlacedPiece> pieces = plan.pieces;
    // The game puts each piece of scenery below those before it, so the largest come last.
    std::ranges::stable_sort(pieces, {}, [](const PlacedPiece& placed) {
        // Pieces that are not scenery share the key 0, and the stable sort keeps them in the
        // plan's order.
        return placed.piece->kind == Kind::Scenery ? placed.box.width() * placed.box.height() : 0;
    });

    track::LevelFile level{.layers = std::vector<std::vector<track::LevelItem>>(LayerCount)};
    for (const PlacedPiece& placed : pieces) {
        track::LevelItem item = itemOf(placed);
        const Size size = shelf.sizeOf(*placed.piece);
        // A fixed piece is stretched to fill its box: one 100 wide in a box of 200 gets 2. A loose
        // one keeps the 1 or -1 that mirrors it.
        if (!placed.isLoose) item.scale = {placed.box.width() / size.width, placed.box.height() / size.height};
        level.layers[layerOf(placed)].push_back(std::move(item));
    }
    return level;
}

track::LevelFile makeLevel(Content& content, const std::string& file, std::string_view text) {
    PieceShelf shelf(content);
    LevelPlan plan = readLevelPlan(shelf, parseLines(file, text));
    checkLevelPlan(plan, {file});
    addEarth(shelf, plan);
    return toLevelFile(shelf, plan);
}

}  // namespace tolvo::baker
