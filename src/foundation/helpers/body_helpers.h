#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/files/file_path.h"

namespace tolvo {

class Body;

/// The outline of a picture's opaque area, in pixels from its top-left corner.
std::vector<Vec2> getImgPolygonShape(const FilePath& image);
/// The same from the centre of a box of that size.
std::vector<Vec2> getImgEdgeShape(const FilePath& image, Size size);

/// The centre of mass of the bodies together. Throws when there are none, or they weigh nothing.
Vec2 getMassCenter(std::span<const Body* const> bodies);

}  // namespace tolvo
