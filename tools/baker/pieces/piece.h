#pragma once

#include <optional>
#include <vector>

#include "tools/baker/core/content.h"

namespace tolvo::baker {

/// How the workshop treats a piece. Lights and windows are blocks too.
enum class PieceKind { Block, Wheel, Sticker };

/// Something a car can be built from, as the shipping lists give it.
struct Piece {
    Line line;
    std::string name;           ///< as shipped, such as "blocks-block-red-9"
    std::string title;          ///< what it shows, by which car sources call it
    std::string palette;        ///< empty for a piece without a card
    std::optional<Line> shape;  ///< of a piece that comes in every colour
    std::string colour;         ///< likewise

    PieceKind kind() const;
    bool isMirrored() const { return line.option("facing") == "left"; }
    /// A set of wheels on a frame, which comes apart when the car drives.
    bool isComponent() const { return line.keyword() == "component"; }
    /// Comes alive when the car drives, and so is left out of the picture of the car's body.
    bool isEquipment() const { return line.has("equipment"); }
    /// Spells out all of the above.
    std::string recipe() const;
};

/// Every piece in every colour, in the order of the palettes.
std::vector<Piece> readPieces(Content& content);

}  // namespace tolvo::baker
