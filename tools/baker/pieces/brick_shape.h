#pragma once

#include <vector>

#include "tools/baker/core/source.h"

namespace tolvo::baker {

/// One cell of the build grid in a brick's picture.
constexpr Size kPictureCell{200, 150};

using Polyline = std::vector<Vec2>;

/// A brick, car body or window without its colour. Coordinates are pixels from the footprint's top left corner.
struct BrickShape {
    /// Studs this tall keep a brick from sinking half a row into the one below.
    static constexpr Size kStud{58, 28};

    /// Reads a line of art/bricks/shapes.txt.
    BrickShape(const Line& line, bool mirrored);

    /// How far the studs reach above the footprint.
    double overhang() const;
    Size pictureSize() const { return {footprint.width, footprint.height + overhang()}; }

    /// Where the upright line at `x` first enters the shape and first leaves it again.
    std::pair<double, double> topSpanAt(double x) const;

    Size footprint;
    Polyline edge;
    std::vector<Polyline> panes;
    std::vector<Polyline> seams;
    std::vector<Vec2> studs;  ///< the middle of each one's foot
};

}  // namespace tolvo::baker
