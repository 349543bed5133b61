#pragma once

#include "track/level/level_file.h"

// How road blocks find their place on the grid. Points are in the space of the level's pieces.
namespace tolvo::track {

/// The grid's lines lie on the multiples of this.
inline constexpr double kCellSide = 50;

/// The nearest crossing of two lines; from halfway, the one to the left or above. A point beyond the grid stays.
Vec2 snapPosition(Vec2 position);

/// Where a piece comes to rest when it is dropped. Props stay where they are.
Vec2 restingPosition(std::string_view pieceName, Vec2 position);

/// Whether a level may be lined up with the grid by this piece.
bool alignsLevel(std::string_view pieceName);

}  // namespace tolvo::track
