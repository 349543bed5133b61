/*
 * Finds track pieces by label, look or full name and works out their sizes. Lookups hand out
 * references into the shelf's own list, so they hold only as long as the shelf does.
 */
#include "tools/baker/levels/piece_shelf.h"

#include <algorithm>

#include "tools/baker/track/block_shape.h"
#include "track/level/piece_names.h"

namespace tolvo::baker {

using Kind = TrackPiece::Kind;

const TrackPiece& PieceShelf::block(const Place& place, const std::string& label, const std::string& look) const {
    const TrackPiece* match = nullptr;
    for (const TrackPiece& piece : pieces_) {
        // The first block with the label is the fallback, and a later one in the wanted look
        // replaces it. A caller that insists on the look has to compare it.
        if (piece.isRoad() && piece.label == label && (!match || piece.look == look)) match = &piece;
    }
    if (!match) place.fail(fmt::format("there is no block '{}'", label));
    return *match;
}

const TrackPiece& PieceShelf::thing(const Place& place, const std::string& label) const {
    const auto found = std::ranges::find_if(pieces_, [&](const TrackPiece& piece) {
        return (piece.kind == Kind::Prop || piece.kind == Kind::Scenery) && piece.label == label;
    });
    place.require(found != pieces_.end(), "'{}' is no keyword, prop or scenery", label);
    return *found;
}

const TrackPiece& PieceShelf::hintOf(const Place& place, const TrackPiece& piece) const {
    return named(place, "props-hint-" + (piece.isRoad() ? piece.line.word(1) : piece.label));
}

const TrackPiece& PieceShelf::named(const Place& place, const std::string& name) const {
    const auto found = std::ranges::find(pieces_, name, &TrackPiece::name);
    place.require(found != pieces_.end(), "there is no piece '{}'", name);
    return *found;
}

Size PieceShelf::sizeOf(const TrackPiece& piece) {
    if (piece.kind == Kind::Block || piece.kind == Kind::Hint) return BlockShape(piece.line).size;
    // Painting a picture just to measure it is done once for each name. Filling this cache is why
    // the method is not const.
    const auto [size, isNew] = sizes_.try_emplace(piece.name);
    if (isNew) size->second = paintPiece(content_, piece).size * track::iconScaleOf(piece.name);
    return size->second;
}

}  // namespace tolvo::baker
