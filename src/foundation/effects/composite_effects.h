#pragma once

#include "engine/display/effect.h"

/// The effects that combine a shape's two fills.
namespace tolvo::effects {

/// The second paint's colour in the first paint's shape.
EffectDefinition alphaMask();
/// The second paint, its coordinates times `scaleX` and `scaleY`, within the first paint's opaque area.
EffectDefinition textureIgnore();
/// The first paint with the second paint's opaque area, scaled likewise, cut out.
EffectDefinition eraser();
/// The first paint to the left of `textureMix` and the second to the right, with a cross-fade between.
EffectDefinition dualTextureWipe();
/// "test": the product of the paints, over a dark halo eight texels wide.
EffectDefinition compositeTest();

}  // namespace tolvo::effects
