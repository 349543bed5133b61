#pragma once

#include "tools/baker/pieces/piece_art.h"

namespace tolvo::baker {

/// One cell of the workshop's grid, in canvas units. Bricks snap to half of it, wheels to a quarter.
constexpr Size kCell{126, 94};

/// A line of a car's source, and the piece it names.
struct Step {
    Line line;
    Piece piece;
};

/// A piece in its place. Units are the canvas's, with the ground at y = 0 and the car above it.
struct Placed : Step {
    PieceArt art;
    Bounds box;  ///< of its whole picture

    /// The box without the studs.
    Bounds footprint() const;
};

/// Where a wheel touches the ground.
using Contact = double;

/// A course car. Its pieces are in the order in which the workshop stacks them: blocks from the bottom up, then
/// stickers, then wheels.
struct Car {
    Car(Content& content, const std::vector<Step>& steps);

    Bounds bounds() const;

    std::vector<Placed> pieces;
    std::vector<Contact> contacts;
};

/// Finds the piece of each line of a car's source.
std::vector<Step> readSteps(const std::vector<Line>& lines, const std::vector<Piece>& pieces);

}  // namespace tolvo::baker
