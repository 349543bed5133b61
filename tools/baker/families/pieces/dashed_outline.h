#pragma once

#include "tools/baker/art/picture.h"

namespace tolvo::baker {

/// A white dashed line, `width` pixels wide, along the inside of every edge of the picture's opaque area, round a
/// faint wash of that area.
Picture dashedOutline(const Picture& picture, double width);

}  // namespace tolvo::baker
