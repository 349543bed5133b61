#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

class ImageSheet;

/// The outlines of pictures, in units around the picture's centre. All files are resources.

/// The size in the image-size table. Throws an Error for an image that is not listed.
Size listedImageSize(const std::string& imagePath);

/// A box around the origin.
std::vector<Vec2> genOutlineByBox(Size size, double scale = 1);

/// The edge of a listed image's opaque area, to within `coarseness` pixels. When tracing finds none it is the
/// image's path file, or else its box, unscaled. Throws an Error for an image that is not listed.
std::vector<Vec2> genOutlineByImage(const std::string& imagePath, double coarseness, double scale = 1);

/// The same of a sheet's frame, which has no path file.
std::vector<Vec2> genOutlineBySprite(const ImageSheet& sheet, int frame, double coarseness, double scale = 1);

/// The first path of a path file: JSON of the form [[node, ...], ...], where a node is the three points
/// [anchor, outgoing handle, incoming handle] of a closed Bézier curve. Throws an Error that names a missing or
/// damaged file.
std::vector<Vec2> genOutlineByPSD(const std::string& pathFile, double scale = 1);

/// The outlines of an offset file, "x,y;x,y;x,y|x,y;...". A missing file has none; a damaged one throws.
std::vector<std::vector<Vec2>> genOutlinesByOffset(const std::string& offsetFile, double scale = 1);

}  // namespace tolvo
