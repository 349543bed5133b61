/*
 * Takes a piece over from elsewhere on screen and stacks it by its kind, on top of those of its
 * own layer.
 */
#include "track/build/build_group.h"

#include <algorithm>

#include "track/level/piece_names.h"

namespace tolvo::track {
namespace {

int layerOf(const DisplayObject& piece) {
    return isTopProp(piece.name) ? 2 : isProp(piece.name) ? 1 : 0;
}

}  // namespace

void BuildGroup::take(DisplayObject& piece) {
    // Read before the insert, while the piece still has its old parent.
    const Vec2 place = contentToLocal(piece.localToContent());
    // With three blocks, one prop and one top prop, a new prop goes in at 4.
    const auto below =
        std::ranges::count_if(childList(), [&](const auto& other) { return layerOf(*other) <= layerOf(piece); });
    insert(static_cast<int>(below), piece);
    piece.setPosition(place);
    piece.setRotation(0);
}

}  // namespace tolvo::track
