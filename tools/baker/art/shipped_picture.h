#pragma once

#include "tools/baker/core/baker.h"

namespace tolvo::baker {

/// Adds the job for a line `picture SHIPPED SOURCE [size=WxH] [density=D] [NAME=VALUE]...`. The size is the
/// listed one, by default the drawing's; the density is in pixels a unit; other options are `$names` of the drawing.
void addPicture(Baker& baker, const Line& line);

}  // namespace tolvo::baker
