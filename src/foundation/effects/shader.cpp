/*
 * Keeps the game's effects registered with the graphics engine and turns their short names into
 * the full names that objects take. The lookups `filters`, `composites`, `filter` and `composite`
 * first go through `defineOnce`, so a caller needs no set-up step. The helpers below get their
 * name from one of those lookups, put the effect on the object and then write its parameters to
 * the `Effect` that `setEffect` returns.
 */
#include "foundation/effects/shader.h"

#include <array>

#include "engine/core/console.h"
#include "engine/display/display.h"
#include "engine/render/graphics.h"
#include "foundation/effects/composite_effects.h"
#include "foundation/effects/filter_effects.h"
#include "foundation/effects/procedural_effects.h"

namespace tolvo::shader {

namespace {

// Holds the functions, not their results, so no definition is built until one is called. An effect
// missing from this list is neither defined by `defineOnce` nor listed by `namesOf`.
constexpr std::array kRegistered{
    effects::circle,
    effects::hole,
    effects::dynamicNeonCircle,
    effects::crunchyGradient,
    effects::reflection,
    effects::loading1,
    effects::resizeBiLinear,
    effects::resizeBell,
    effects::outline,
    effects::shadow,
    effects::color,
    effects::timeDependentColor,
    effects::dropshadow,
    effects::blur,
    effects::fastBlur,
    effects::snow,
    effects::snow1,
    effects::tint,
    effects::colorIgnore,
    effects::clampToBorder,
    effects::coloredOutline,
    effects::antiAliase,
    effects::antiAliaseTest,
    effects::filterTest,
    effects::alphaMask,
    effects::textureIgnore,
    effects::eraser,
    effects::dualTextureWipe,
    effects::compositeTest,
};

// Builds a throwaway definition, so that the format of a full name is known to `EffectDefinition`
// alone.
std::string fullName(EffectCategory category, std::string_view name) {
    return EffectDefinition{.category = category, .name = std::string(name)}.fullName();
}

// The filter "circle" stands for the whole list: once the engine has it, the rest is taken as
// defined. It must therefore stay in `kRegistered` under that name, or each lookup would define
// everything again.
void defineOnce() {
    if (graphics().hasEffect(fullName(EffectCategory::Filter, "circle"))) return;
    for (const auto definition : kRegistered) graphics().defineEffect(definition());
}

// Calls each definition function again to read its category and name, so the maps follow
// `kRegistered` without a second list to maintain.
EffectNames namesOf(EffectCategory category) {
    defineOnce();
    EffectNames names;
    for (const auto definition : kRegistered) {
        if (const EffectDefinition effect = definition(); effect.category == category)
            names[effect.name] = effect.fullName();
    }
    return names;
}

}  // namespace

EffectNames filters() {
    return namesOf(EffectCategory::Filter);
}

EffectNames composites() {
    return namesOf(EffectCategory::Composite);
}

// The name is not checked against the list here; a misspelt one still gives a well-formed string.
std::string filter(std::string_view name) {
    defineOnce();
    return fullName(EffectCategory::Filter, name);
}

std::string composite(std::string_view name) {
    defineOnce();
    return fullName(EffectCategory::Composite, name);
}

// A radius of 20 makes a square of 40 by 40; at a softness of 0.05 the edge then fades over 2
// units.
Rect& newCircle(Group& parent, Vec2 center, double radius, double softness) {
    Rect& stamp = display::newRect(parent, center, {2 * radius, 2 * radius});
    stamp.setEffect(filter("circle")).set("softness", softness);
    return stamp;
}

void reflection(DisplayObject& object, double waterLevel) {
    object.setEffect(filter("reflection")).set("waterLevel", waterLevel);
}

void loading1(DisplayObject& object) {
    object.setEffect(filter("loading1"));
}

void crunchy_gradient(DisplayObject& object, Color color) {
    Effect& effect = object.setEffect(filter("crunchy_gradient"));
    effect.set("color_r", color.r).set("color_g", color.g).set("color_b", color.b).set("color_alpha", color.a);
}

void resize_linear(DisplayObject& object, double scaleX, double scaleY) {
    object.setEffect(filter("resize_bi_linear")).set("scale_x", scaleX).set("scale_y", scaleY);
}

void resize(DisplayObject& object, double scaleX, double scaleY) {
    object.setEffect(filter("resize_bell")).set("scale_x", scaleX).set("scale_y", scaleY);
}

void fast_blur(DisplayObject& object, double widthOffset, double heightOffset) {
    object.setEffect(filter("fast_blur")).set("widthOffset", widthOffset).set("heightOffset", heightOffset);
}

void snow(DisplayObject& object, double numSheets, double numFlakes) {
    object.setEffect(filter("snow")).set("numSheets", numSheets).set("numFlakes", numFlakes);
}

void snow1(DisplayObject& object, double numSheets, double numFlakes) {
    object.setEffect(filter("snow1")).set("numSheets", numSheets).set("numFlakes", numFlakes);
}

void alpha_mask(DisplayObject& object) {
    const std::string name = composite("alpha_mask");
    printLine(name);
    object.setEffect(name);
}

}  // namespace tolvo::shader
