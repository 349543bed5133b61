#pragma once

#include "level_doc/format/node_info.h"
#include "tools/baker/track/profile.h"

namespace tolvo::baker {

/// The one outline of a road block, from which its pictures and its body are all made.
struct BlockShape {
    /// From a line with `size`, and perhaps `top` and `bottom`. Those default to the edges of its box.
    explicit BlockShape(const Line& line);

    Size size;
    Profile top;
    Profile bottom;

    /// Clockwise from the left end of the top.
    level_doc::Outline outline() const;
    /// The outline cut into upright convex strips.
    std::vector<level_doc::Outline> strips() const;
};

}  // namespace tolvo::baker
