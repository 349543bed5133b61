#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "car/catalogue/piece_name.h"
#include "car/grid/base_grid.h"

// Where a piece may lie, as functions of plain values. A box is a piece's bounds on screen.
namespace tolvo::workshop {

/// The room to build in: the screen, less the palette.
struct Workspace {
    Bounds screen;
    Bounds palette;
};

/// Whether a piece lies too far over the palette or off the screen to be dropped there.
bool isOutside(car::BlockType type, const Bounds& box, const Workspace& workspace);

/// Whether a piece of a reopened car is lost: its origin cannot be reached, and no drop could have left it there.
bool isOutOfReach(car::BlockType type, Vec2 origin, const Bounds& box, const Workspace& workspace, Size cell);

/// The nearest point of the lattice of the cells' centres, edges and corners.
Vec2 snapWheel(Vec2 center, const car::BaseGrid& grid);
/// The nearest place for a brick's bottom-left corner.
Vec2 snapBrick(Vec2 corner, const car::BaseGrid& grid);

/// The cells of its box that a shape leaves empty, numbered from 1 and row by row.
struct CellMask {
    /// The second and the fourth part of the piece's name: "car_2".
    std::string_view shape;
    std::vector<int> emptyCells;
};

/// Those of the car bodies.
std::vector<CellMask> carBodyMasks();

/// The room that a brick takes up.
struct Footprint {
    Bounds box;
    /// Empty for a brick that fills its box.
    std::span<const int> emptyCells;
};

/// It refers to `masks`, which must outlast it.
Footprint footprintOf(std::string_view pieceName, const Bounds& box, std::span<const CellMask> masks);
std::vector<car::CellId> filledCells(const Footprint& brick, const car::BaseGrid& grid);
/// Bricks without a mask may reach a little into each other, which leaves room for their studs.
bool bricksOverlap(const Footprint& a, const Footprint& b, const car::BaseGrid& grid, double gridScale);

/// Whether a piece lies near enough to a course's ghost to count as placed on it.
bool fitsGhost(const Bounds& box, const Bounds& ghost, double gridScale);

/// Whether the pieces can drive: a brick, and two wheels or a component that has its own.
bool isCompleteCar(std::span<const std::string> pieceNames);

}  // namespace tolvo::workshop
