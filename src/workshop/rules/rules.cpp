#include "workshop/rules/rules.h"

#include "foundation/graphics/display_ext.h"

namespace tolvo::workshop {

using car::Operation;
using car::Piece;

void Rules::begin(Piece& piece, Vec2 finger) {
    PlacementRules::begin(piece, finger);
    piece.operationMove.position = piece.position();
    piece.operationMove.order = display::getZIndex(piece);
    int index = 0;
    for (Piece* member : bench().pieces()) member->operationMove.order = index++;
}

void Rules::checkOrder(Piece& piece) {
    if (piece.isBrick()) return sinkBelow(piece, [](const Piece& other) { return !other.isBrick(); });
    piece.toFront();
    if (!piece.isSticker()) return;
    for (Piece* wheel : wheelsOver(piece)) wheel->toFront();
}

void Rules::finishMove(Piece& piece, Vec2 finger) {
    // A piece leaves its card on the move that pulls it out, at the card, and the finger may lift before another
    // move brings it along. Judged at the finger where it lay, it would stay behind under the palette.
    const Placement& placement = Placement::of(piece);
    const bool isLeftOnItsCard = !placement.originPos && !placement.hasFollowed;
    piece.isBrick() || isLeftOnItsCard ? move(piece, finger) : endCheck(piece, finger);
}

void Rules::removeUnreachable() {
    for (Piece* piece : bench().pieces()) {
        const Vec2 origin = piece->localToContent();
        if (isOutOfReach(piece->blockType, origin, piece->contentBounds(), workspace(), bench().grids.cell())) {
            report(*piece, discard(*piece));
        }
    }
}

void Rules::report(Piece& piece, Operation operation) {
    page_.setCanGoToNextStep(checkCarComplete());
    bench().record(piece, operation);
    if (operation != Operation::Delete && hasOrderChanged()) bench().record(piece, Operation::Order);
}

bool Rules::hasOrderChanged() const {
    int index = 0;
    for (Piece* member : bench().pieces()) {
        car::OperationMove& move = member->operationMove;
        move.currentOrder = index++;
        if (move.currentOrder != move.order) return true;
    }
    return false;
}

}  // namespace tolvo::workshop
