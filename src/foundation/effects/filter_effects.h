#pragma once

#include "engine/display/effect.h"

/// The filters that work on an object's own picture.
namespace tolvo::effects {

/// A white disc that fades out over `softness` of its diameter: the brush stamp.
EffectDefinition circle();
/// The picture with a round hole of `radius` in its middle.
EffectDefinition hole();

/// The opaque area in red and grey by turns, a second each.
EffectDefinition outline();
/// The opaque area in three colours by turns, a second each.
EffectDefinition coloredOutline();
/// Three faint colours by turns, which also glow where the picture is transparent.
EffectDefinition timeDependentColor();
/// The opaque area in the colour `r`, `g`, `b`, `a`.
EffectDefinition color();
/// The opaque area in the object's fill colour.
EffectDefinition tint();

/// The picture without the pixels of the key colour, #65A43C.
EffectDefinition colorIgnore();
/// The picture drawn into 640 x 960 of 1024 x 1024 parts of the object.
EffectDefinition clampToBorder();

/// A cross of five samples, two texels out.
EffectDefinition blur();
/// A black shadow of the picture at `grey`, blurred along (`widthOffset`, `heightOffset`) texels.
EffectDefinition fastBlur();
/// The picture over a faint halo, two texels wide.
EffectDefinition dropshadow();
/// The picture over a hard shadow, eight texels off.
EffectDefinition shadow();
/// "test": the same as `shadow`.
EffectDefinition filterTest();
/// A green glow along the picture's edges. The registry does not define it.
EffectDefinition aura();

/// The picture shrunk towards its top-left corner by 1 + `scale_x` and 1 + `scale_y`.
EffectDefinition resizeBiLinear();
/// The same under another name. The registry does not define it.
EffectDefinition resize();
/// The picture shrunk by 1.5 and softened, whatever its parameters.
EffectDefinition resizeBell();
/// The picture unchanged.
EffectDefinition antiAliase();

}  // namespace tolvo::effects
