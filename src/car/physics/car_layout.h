#pragma once

#include <string>
#include <vector>

#include "car/catalogue/piece_name.h"
#include "engine/core/geometry.h"

namespace tolvo::car {

struct PlacedPiece {
    std::string name;
    BlockType type = BlockType::Block;
    /// Its box in its own space, and the way from there to the body's.
    Bounds box;
    Matrix toBody;
    /// Of a wheel: the factor on its radius.
    double radiusScale = 1;

    Bounds bounds() const { return toBody.apply(box); }
};

/// A car's measurements, in the space of its body, whose origin is the centre of the pieces that are not wheels.
struct CarLayout {
    std::vector<PlacedPiece> pieces;
    std::vector<PlacedPiece> wheels;
    /// The box around `pieces`.
    Bounds body;
    Bounds chassis;
};

}  // namespace tolvo::car
