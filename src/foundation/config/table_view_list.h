#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo {

/// One paint of a colour bar. The bar gives it its place and its handler.
struct BrushEntry {
    /// Read it with `hex2rgb`, which ignores what follows the six digits.
    std::string color;
    /// The names of pictures in "/scene/draw/", without the folder and ".png".
    std::string defaultImage;
    std::string overImage;
    /// The paint that the bar starts with.
    bool selected = false;
    /// The tint of the selection mark, where a white one would not show.
    std::optional<std::string> memberColor;
    Size size;
};

struct TableViewList {
    std::vector<BrushEntry> brushesList;
    /// The length of the whole bar, and the width of a paint's picture.
    double toolbarWidth = 0;
    double imageRealWidth = 102;

    static TableViewList forScreenWidth(double width);
};

}  // namespace tolvo
