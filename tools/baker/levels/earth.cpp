/*
 * Fills in the earth beneath the road. Each road is split into islands, unbroken runs of stretches
 * that have a ground, and each island is given one common floor. Rows of blocks are stacked from
 * that floor up towards each stretch, an underside is laid below the floor, and a rim is set on
 * the cliff at either end. The new pieces are appended to the plan, while its roads are only read.
 */
#include <algorithm>
#include <span>

#include "tools/baker/levels/level_plan.h"

namespace tolvo::baker {
namespace {

/// A cliff's outline starts below the turf.
constexpr double kTurf = 8;
constexpr double kRimWidth = 10;
constexpr double kCornerWidth = 250;

/// A run of road with earth beneath it, and no gap.
using Island = std::span<const Stretch>;

class Earthworks {
public:
    Earthworks(PieceShelf& shelf, LevelPlan& plan) : shelf_(shelf), plan_(plan) {}

    void build(Island island) {
        double floor = island.front().bottom;
        // y is down, so the greatest value is the lowest. The stretch that needs the deepest earth
        // sets the floor for the whole island.
        for (const Stretch& stretch : island) floor = std::max(floor, stretch.bottom + stretch.depth);
        for (const Stretch& stretch : island) fill(stretch, floor);
        addUnderside(island, floor);
        addRim(island.front(), island.front().surface.front(), floor, 0);
        addRim(island.back(), island.back().surface.back(), floor, -kRimWidth);
    }

private:
    using Labels = std::initializer_list<const char*>;

    /// From the floor upwards, so that the thick rows line up from block to block.
    void fill(const Stretch& stretch, double floor) {
        // Thick rows go first and thinner ones take up what is left. With rows 100, 40 and 10
        // high, a floor at 500 and a lower edge at 190, three thick rows reach 200, the middle one
        // does not fit, and one thin row reaches 190.
        for (const Labels row : {Labels{"earth-wide", "earth", "earth-narrow"}, Labels{"earth-layer", "earth-patch"},
                                 Labels{"earth-sliver"}}) {
            // The first label sets the height for its whole row, so the pieces named together must
            // be equally high.
            const double height = sizeOf(stretch, *row.begin()).height;
            for (; floor - height >= stretch.bottom; floor -= height) {
                addRow(stretch, row, stretch.left(), stretch.right(), floor - height);
            }
        }
    }

    void addUnderside(Island island, double floor) {
        double left = island.front().left();
        double right = island.back().right();
        // Below 500 the two corners would overlap, so a narrow island goes without them.
        if (right - left >= 2 * kCornerWidth) {
            add(island.front(), "underside-corner", {left, floor});
            // The reference points into the plan's pieces and may dangle after the next add(), so
            // it is used at once.
            add(island.back(), "underside-corner", {right - kCornerWidth, floor}).flipX = true;
            left += kCornerWidth;
            right -= kCornerWidth;
        }
        // The corners' share is cut from the outer stretches: on an island from 0 to 1000, a
        // stretch from 0 to 400 gets only 250 to 400. One that lies wholly under a corner has its
        // left beyond its right and gets nothing.
        for (const Stretch& stretch : island) {
            addRow(stretch, {"underside", "underside-narrow"}, std::max(left, stretch.left()),
                   std::min(right, stretch.right()), floor);
        }
    }

    // `edge` is the outermost point of the surface. The shift is 0 on the left and minus the rim's
    // width on the right, so both rims lie inside the island.
    void addRim(const Stretch& stretch, Vec2 edge, double floor, double shift) {
        plan_.pieces.push_back(
            {.place = stretch.place,
             .piece = &shelf_.named(stretch.place, "prop-rim-" + stretch.ground),
             .box = {edge.x + shift, edge.y + kTurf, edge.x + shift + kRimWidth, floor + kRimWidth}});
    }

    /// The widest pieces first.
    void addRow(const Stretch& stretch, Labels labels, double left, double right, double top) {
        for (const char* label : labels) {
            // `left` carries over from label to label: a width of 700 with pieces of 300 and 100
            // takes two wide ones and then one narrow one.
            for (const double width = sizeOf(stretch, label).width; left + width <= right; left += width) {
                add(stretch, label, {left, top});
            }
        }
    }

    PlacedPiece& add(const Stretch& stretch, const char* label, Vec2 topLeft) {
        const Size size = sizeOf(stretch, label);
        plan_.pieces.push_back({.place = stretch.place,
                                .piece = &shelf_.block(stretch.place, label, stretch.ground),
                                .box = Bounds::between(topLeft, topLeft + Vec2{size.width, size.height})});
        return plan_.pieces.back();
    }

    Size sizeOf(const Stretch& stretch, const char* label) const {
        return shelf_.sizeOf(shelf_.block(stretch.place, label, stretch.ground));
    }

    PieceShelf& shelf_;
    LevelPlan& plan_;
};

}  // namespace

void addEarth(PieceShelf& shelf, LevelPlan& plan) {
    const auto hasEarth = [](const Stretch& stretch) { return !stretch.ground.empty(); };
    for (const auto& [road] : plan.roads) {
        auto first = road.begin();
        while ((first = std::find_if(first, road.end(), hasEarth)) != road.end()) {
            const auto last = std::find_if_not(first, road.end(), hasEarth);
            // The island is a view into the road's stretches, which stays valid because building
            // adds only to the plan's pieces.
            Earthworks(shelf, plan).build({first, last});
            first = last;
        }
    }
}

}  // namespace tolvo::baker
