/*
 * Builds a piece from its bar item and changes its size, mirroring and position.
 */
#include "track/toolbar/bar_piece.h"

#include "track/level/build_rules.h"
#include "track/level/properties.h"

namespace tolvo::track {

BarPiece::BarPiece(BarItem& item) : TouchFriendlyPiece(item.item.name), tiedSelectObj(item) {
    ldUserCustomInfo = scriptsFor(name, item.item.actions);
    setScale(item.scales());
    // Only the signs of the item's scale survive: (-0.5, 0.5) becomes (-1, 1).
    setMagnification(1);
}

void BarPiece::setMagnification(double factor) {
    setScale({std::copysign(factor, xScale()), std::copysign(factor, yScale())});
}

void BarPiece::flip(Flip direction) {
    // Mirroring about the origin would shift an off-centre block, so its middle is measured before
    // and after and the difference is undone.
    const Vec2 middle = tiedBlock().boundsIn(tiedBlock().transform()).center();
    const Vec2 before = transform().apply(middle);
    direction == Flip::Horizontal ? scale(-1, 1) : scale(1, -1);
    translate(before - transform().apply(middle));
    snap();
}

void BarPiece::snap() {
    setPosition(restingPosition(name, position()));
}

}  // namespace tolvo::track
