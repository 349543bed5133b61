#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"

/// The registry of the game's own effects. Its first use defines them all with the engine.
///
///     picture.setEffect(shader::filter("colored_outline"));
namespace tolvo::shader {

/// From an effect's short name to the full name that it is applied by.
using EffectNames = std::map<std::string, std::string, std::less<>>;

EffectNames filters();
/// These need a shape with a second fill.
EffectNames composites();

/// One entry of the maps above. An unknown name throws when it is applied.
std::string filter(std::string_view name);
std::string composite(std::string_view name);

/// A brush stamp: a square that its effect makes a disc, fading out over `softness` of its diameter.
Rect& newCircle(Group& parent, Vec2 center, double radius, double softness = 0.05);

void reflection(DisplayObject& object, double waterLevel = 0.6);
void loading1(DisplayObject& object);
void crunchy_gradient(DisplayObject& object, Color color);
void resize_linear(DisplayObject& object, double scaleX, double scaleY);
void resize(DisplayObject& object, double scaleX, double scaleY);
void fast_blur(DisplayObject& object, double widthOffset, double heightOffset);
void snow(DisplayObject& object, double numSheets, double numFlakes);
void snow1(DisplayObject& object, double numSheets, double numFlakes);
void alpha_mask(DisplayObject& object);

}  // namespace tolvo::shader
