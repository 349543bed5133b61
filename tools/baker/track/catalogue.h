#pragma once

#include "level_doc/format/node_info.h"
#include "tools/baker/art/picture.h"

namespace tolvo::baker {

/// One sprite of "road.sprites". docs/track_pieces.md describes the lines that they come from.
struct TrackPiece {
    enum class Kind { Block, Hint, Prop, Scenery };

    Kind kind = Kind::Block;
    /// As level files name it: "kuai-3-snow".
    std::string name;
    /// As people do: "flat".
    std::string label;
    /// Of a block or hint: its drawing in art/track/ground/.
    std::string look;
    Line line;

    bool isRoad() const { return kind == Kind::Block; }
};

/// Every piece, in the order of the lists.
std::vector<TrackPiece> trackPieces(Content& content);

struct PiecePicture {
    Picture picture;
    /// In units.
    Size size;
};

PiecePicture paintPiece(Content& content, const TrackPiece& piece);
/// A block's outline, solid, at one pixel a unit.
Picture paintTouchArea(Content& content, const TrackPiece& block);
level_doc::PhysicsInfo physicsOf(Content& content, const TrackPiece& piece);

}  // namespace tolvo::baker
