/*
 * Tints a template piece faintly and moves a sticker between two groups as it is covered and
 * uncovered. The caller has to report a change through setCovered, as fits compares and changes
 * nothing.
 */
#include "workshop/course/ghost.h"

#include "car/catalogue/config.h"
#include "foundation/config/app.h"
#include "foundation/effects/shader.h"
#include "workshop/rules/placement.h"

namespace tolvo::workshop {
namespace {

constexpr Color kGhostTint = kWhite.withAlpha(0.3);

/// Bricks have one outline for all their colours.
std::string outlineName(const car::Piece& piece) {
    const bool hasColors = piece.isBrick() && !piece.name.starts_with("equips");
    return hasColors ? car::config::withColor(piece.name, car::config::kBaseColor) : piece.name;
}

}  // namespace

Ghost::Ghost(car::Piece& piece, Group& topGroup) : piece(piece), courseGroup_(*piece.parent()), topGroup_(topGroup) {
    piece.view().fillColor = kGhostTint;
    // Lifts a sticker into the top group from the start. Its own group is noted before this, as
    // the parent changes here.
    setCovered(false);
}

void Ghost::setCovered(bool isCovered) {
    isFitOK_ = isCovered;
    if (piece.isSticker()) (isCovered ? courseGroup_ : topGroup_).insert(piece);
}

bool Ghost::fits(const car::Piece& placed) const {
    // Compares the boxes alone; the names play no part.
    return fitsGhost(placed.contentBounds(), piece.contentBounds(), APP().config.game.gridScale);
}

DisplayObject& Ghost::createDashedLine(Group& parent) const {
    Shape& line = car::config::createBlockOutline(parent, outlineName(piece));
    const Bounds box = piece.contentBounds();
    line.setSize(box.size());
    // The box is in content coordinates, but the line is placed in those of its parent.
    line.setPosition(parent.contentToLocal(box.center()));
    line.setEffect(shader::filter("outline"));
    return line;
}

}  // namespace tolvo::workshop
