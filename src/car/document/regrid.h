#pragma once

#include <vector>

#include "car/document/car_data.h"

namespace tolvo::car {

/// The document's pieces as they stand on this screen's grid: each with its present name, its new position and cell,
/// and the scale to give it. The car stays where it was on the canvas, to the nearest cell, and grows as the cells
/// have. A brick without a cell is left out, and so is a piece whose name has no successor.
std::vector<CarPiece> regrid(const CarData& document);

}  // namespace tolvo::car
