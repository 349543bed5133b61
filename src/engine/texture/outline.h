#pragma once

#include <vector>

#include "engine/texture/image_sheet.h"

namespace tolvo {

/// The outline of a picture's largest opaque area, clockwise, in pixels from its top-left corner. It strays at
/// most `coarseness` pixels from the true edge and repeats no point. Fewer than three points mean failure.
std::vector<Vec2> traceOutline(const Bitmap& bitmap, double coarseness);

/// The same of a file. Throws an Error that names a missing or damaged one.
std::vector<Vec2> traceOutline(const FilePath& file, double coarseness);

/// The same of a frame, from the frame's corner and in the sheet's measure.
std::vector<Vec2> traceOutline(const ImageSheet& sheet, int frame, double coarseness);

/// The line without the points that lie within `tolerance` of what is left. The first and the last point stay.
std::vector<Vec2> simplifyLine(const std::vector<Vec2>& points, double tolerance);

}  // namespace tolvo
