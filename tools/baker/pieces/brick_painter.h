#pragma once

#include <cairo.h>

#include "tools/baker/art/colour.h"
#include "tools/baker/pieces/brick_shape.h"

namespace tolvo::baker {

/// Paints a brick's whole picture, with its top left corner at the origin of `context`.
void paintBrick(cairo_t* context, const BrickShape& shape, Colour colour, Colour glass);

}  // namespace tolvo::baker
