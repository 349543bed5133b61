/*
 * Builds the definitions of effects whose kernels read both paint and secondPaint. The helper
 * composite gives them their category, and kernel wraps the GLSL body in a function. Parameters
 * arrive in params in the order of their list, so scaleX is params.x and scaleY is params.y.
 */
#include "foundation/effects/composite_effects.h"

#include "foundation/effects/kernel_parts.h"

namespace tolvo::effects {

namespace {

EffectDefinition composite(std::string name, std::vector<EffectParameter> parameters, std::string fragmentKernel) {
    return {.category = EffectCategory::Composite,
            .name = std::move(name),
            .parameters = std::move(parameters),
            .fragmentKernel = std::move(fragmentKernel)};
}

}  // namespace

EffectDefinition alphaMask() {
    return composite("alpha_mask", {}, kernel("return vec4(secondPaint(uv).rgb, 1.0) * paint(uv).a;"));
}

EffectDefinition textureIgnore() {
    return composite("texture_ignore", {{"scaleX", 1}, {"scaleY", 1}},
                     kernel("return secondPaint(uv * params.xy) * paint(uv).a;"));
}

EffectDefinition eraser() {
    return composite("eraser", {{"scaleX", 1}, {"scaleY", 1}},
                     kernel("return paint(uv) * (1.0 - secondPaint(uv * params.xy).a);"));
}

EffectDefinition dualTextureWipe() {
    // The fade is 0.4 wide with `textureMix` in its middle. At 0.2 it runs from uv.x 0 to 0.4; at
    // 1.2 it starts at 1, so the first paint fills the object.
    return composite("dual_texture_wipe", {{"textureMix", 0.2, 0, 1.2}}, kernel(R"(
        const float band = 0.4;
        return mix(paint(uv), secondPaint(uv), clamp(0.5 + (uv.x - params.x) / band, 0.0, 1.0));)"));
}

EffectDefinition compositeTest() {
    return composite("test", {}, kernel("return overHalo(paint(uv) * secondPaint(uv), uv, 8.0, 0.7);", kOverHalo));
}

}  // namespace tolvo::effects
