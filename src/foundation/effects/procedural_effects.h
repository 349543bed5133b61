#pragma once

#include "engine/display/effect.h"

/// The filters that draw a moving picture. All but `reflection` ignore the object's own, and are laid out for a plain
/// rectangle.
namespace tolvo::effects {

/// The picture mirrored in rippling water below `waterLevel`; under 0.5, seen from within the water.
EffectDefinition reflection();
/// A ring of light whose colours circle once in three seconds.
EffectDefinition dynamicNeonCircle();
/// A disc of `color_r`, `color_g`, `color_b` and `color_alpha` that fades downwards, with grain.
EffectDefinition crunchyGradient();
/// A red, a green and a blue dot that circle.
EffectDefinition loading1();
/// Ten sheets of falling flakes, whatever its parameters.
EffectDefinition snow();
/// Two layers of flakes on a grid, whatever its parameters. Far cheaper than `snow`.
EffectDefinition snow1();
/// A test card: a star of chords with hard edges on the left and smooth ones on the right.
EffectDefinition antiAliaseTest();

}  // namespace tolvo::effects
