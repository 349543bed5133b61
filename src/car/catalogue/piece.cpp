/*
 * Gives a piece its type from its name, and picks the pieces out of a group's direct children.
 */
#include "car/catalogue/piece.h"

namespace tolvo::car {

// The type is read in the initialiser because the body moves the string away.
Piece::Piece(std::string pieceName) : blockType(config::getBlockType(pieceName)) {
    name = std::move(pieceName);
}

std::vector<Piece*> piecesOf(const Group& group) {
    std::vector<Piece*> pieces;
    for (const auto& child : group.childList()) {
        // Children of other classes are skipped, and pieces inside a nested group are not looked
        // for.
        if (auto* piece = dynamic_cast<Piece*>(child.get())) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace tolvo::car
