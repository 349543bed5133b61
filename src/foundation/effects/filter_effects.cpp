/*
 * Builds the definitions of filters as data: a name, parameters and GLSL that paints a fragment
 * from uv. Parameters reach the GLSL as params.x to params.w in the order of their list. The local
 * helpers hold what several filters share: colours that change with time, a pair of scales, or a
 * second name for a finished definition. Nothing is registered here; the functions only return
 * what they build.
 */
#include "foundation/effects/filter_effects.h"

#include <fmt/core.h>

#include "foundation/effects/kernel_parts.h"

namespace tolvo::effects {

namespace {

/// An effect whose `tone` steps through `colors`, a list of vec4, one each second.
EffectDefinition flashing(std::string name, const char* colors, const char* body) {
    // The varyings kernel passes through fmt::format, so its own braces are doubled and the single
    // pair takes the colours. With two colours, a time of 3.5 gives 3 % 2 = 1, the second of them.
    return {.name = std::move(name),
            .isTimeDependent = true,
            .timeStep = 1,
            .varyings = {"vec4 tone;"},
            .varyingsKernel = fmt::format(R"(
                void varyingsKernel(vec2 position, vec2 uv) {{
                    vec4 colors[] = vec4[]({});
                    tone = colors[int(time) % colors.length()];
                }})",
                                          colors),
            .fragmentKernel = kernel(body)};
}

EffectDefinition renamed(EffectDefinition definition, std::string name) {
    definition.name = std::move(name);
    return definition;
}

EffectDefinition resizing(std::string name, const char* body) {
    return {.name = std::move(name),
            .parameters = {{"scale_x", 0, -1, 100}, {"scale_y", 0, -1, 100}},
            .fragmentKernel = kernel(body)};
}

}  // namespace

EffectDefinition circle() {
    // A softness of 0 gives a hard rim: a depth above 0 is then already greater than the softness,
    // so disc does not divide by it.
    return {.name = "circle",
            .parameters = {{"softness", 0.1, 0, 1}},
            .fragmentKernel = kernel("return disc(uv, params.x);", kDisc)};
}

EffectDefinition hole() {
    // The radius is measured in uv, where the object is 1 across. A radius of 0.5 reaches the
    // sides, and from about 0.71 on the corners are gone too.
    return {.name = "hole",
            .parameters = {{"radius", 0.1, 0, 1}},
            .fragmentKernel = kernel("return distance(uv, vec2(0.5)) > params.x ? paint(uv) : vec4(0.0);")};
}

EffectDefinition outline() {
    EffectDefinition effect =
        flashing("outline", "vec4(1.0, 0.0, 0.0, 1.0), vec4(0.55, 0.55, 0.55, 1.0)", "return tone * paint(uv).a;");
    effect.parameters = {{"outlineWidth", 4}};
    return effect;
}

EffectDefinition coloredOutline() {
    return flashing("colored_outline",
                    "vec4(0.5, 0.4, 0.4, 0.9), vec4(0.2, 1.0, 0.2, 0.9), vec4(0.157, 0.835, 0.835, 0.9)",
                    "return tone * paint(uv).a;");
}

EffectDefinition timeDependentColor() {
    // Only the alpha is multiplied by the paint's. The colour keeps its full strength where alpha
    // is 0, and premultiplied blending then adds it to what lies beneath.
    return flashing("time_dependent_color",
                    "vec4(0.4, 0.4, 0.4, 0.3), vec4(0.2, 1.0, 0.2, 0.3), vec4(0.157, 0.835, 0.835, 0.3)",
                    "return vec4(tone.rgb, tone.a * paint(uv).a);");
}

EffectDefinition color() {
    return {.name = "color",
            .parameters = {{"r", 1, 0, 1}, {"g", 1, 0, 1}, {"b", 1, 0, 1}, {"a", 1, 0, 1}},
            .fragmentKernel = kernel("return params * paint(uv).a;")};
}

EffectDefinition tint() {
    return {.name = "tint", .fragmentKernel = kernel("return vec4(paint(uv).a);")};
}

// At an alpha of 128/255 the key's red of 101 becomes 50.7 and is stored as 51, which is 0.3 of a
// step off and still matches. The limit is a little over 0.5 to leave room for rounding in the
// arithmetic itself.
EffectDefinition colorIgnore() {
    // Premultiplying has rounded the colour to a step of 1/255, so the key is matched to within half a step.
    return {.name = "color_ignore", .fragmentKernel = kernel(R"(
        vec4 color = paint(uv);
        vec3 steps = abs(color.rgb * 255.0 - vec3(101.0, 164.0, 60.0) * color.a);
        return all(lessThan(steps, vec3(0.501))) ? vec4(0.0) : color;)")};
}

EffectDefinition clampToBorder() {
    // The picture ends at uv.x 640/1024 = 0.625 and uv.y 960/1024 = 0.9375. Beyond that `inset`
    // passes 1, and the test gives transparency whatever the paint's wrapping would give.
    return {.name = "clamp_to_border", .fragmentKernel = kernel(R"(
        vec2 inset = uv * 1024.0 / vec2(640.0, 960.0);
        vec2 away = abs(inset - 0.5);
        return max(away.x, away.y) <= 0.5 ? paint(inset) : vec4(0.0);)")};
}

EffectDefinition blur() {
    return {.name = "blur", .fragmentKernel = kernel(R"(
        vec2 across = vec2(2.0 * texelSize.x, 0.0);
        vec2 down = vec2(0.0, 2.0 * texelSize.y);
        return (paint(uv) + paint(uv - down) + paint(uv + down) + paint(uv - across) + paint(uv + across)) / 5.0;)")};
}

// The weights add up to 1, 0.204164 + 2 * (0.304005 + 0.093913), so a fully opaque area comes out
// with an alpha of exactly `grey`. The taps are linear in uv, so they can be worked out in the
// varyings kernel and interpolated. An offset of 0 in one direction leaves a blur along the other
// alone.
EffectDefinition fastBlur() {
    // A Gaussian of nine taps in five reads: each outer read falls between two texels, and filtering blends them.
    return {.name = "fast_blur",
            .parameters = {{"widthOffset", 1, 0, 1000}, {"heightOffset", 1, 0, 1000}, {"grey", 0.3, 0, 1}},
            .varyings = {"vec4 nearTaps;", "vec4 farTaps;"},
            .varyingsKernel = R"(
                void varyingsKernel(vec2 position, vec2 uv) {
                    vec2 stride = params.xy * texelSize.xy;
                    nearTaps = uv.xyxy + 1.407333 * vec4(stride, -stride);
                    farTaps = uv.xyxy + 3.294215 * vec4(stride, -stride);
                })",
            .fragmentKernel = kernel(R"(
                float alpha = 0.204164 * paint(uv).a + 0.304005 * (paint(nearTaps.xy).a + paint(nearTaps.zw).a)
                            + 0.093913 * (paint(farTaps.xy).a + paint(farTaps.zw).a);
                return vec4(0.0, 0.0, 0.0, params.z * alpha);)")};
}

EffectDefinition dropshadow() {
    return {.name = "dropshadow", .fragmentKernel = kernel("return overHalo(paint(uv), uv, 2.0, 0.3);", kOverHalo)};
}

// The shadow's alpha is read eight texels back towards the origin of uv, so the shadow falls on
// the side where uv grows.
EffectDefinition shadow() {
    return {.name = "shadow", .fragmentKernel = kernel(R"(
        vec4 color = paint(uv);
        return mix(vec4(color.a, 0.0, 0.0, 0.5 * paint(uv - 8.0 * texelSize.xy).a), color, color.a);)")};
}

EffectDefinition filterTest() {
    return renamed(shadow(), "test");
}

// The zero in reach.z lets xz and zy step along one axis each. Where the five alphas agree, most -
// least is 0 and nothing is added; across a hard edge it is 1 and adds the glow in full.
EffectDefinition aura() {
    return {.name = "aura", .fragmentKernel = kernel(R"(
        vec4 color = paint(uv);
        vec3 reach = vec3(2.0 * texelSize.xy, 0.0);
        vec4 around = vec4(paint(uv - reach.xz).a, paint(uv + reach.xz).a, paint(uv - reach.zy).a, paint(uv + reach.zy).a);
        float most = max(color.a, max(max(around.x, around.y), max(around.z, around.w)));
        float least = min(color.a, min(min(around.x, around.y), min(around.z, around.w)));
        return vec4(color.rgb * color.a + vec3(0.4, 0.7, 0.3) * (most - least), color.a);)")};
}

EffectDefinition resizeBiLinear() {
    // A `scale_x` of 1 reads the paint at twice uv.x, so the picture fills the left half. At 0 it
    // keeps its size.
    return resizing("resize_bi_linear", "return paint((1.0 + params.xy) * uv);");
}

EffectDefinition resize() {
    return renamed(resizeBiLinear(), "resize");
}

// The samples lie at 0.5, 1.5 and 2.5 times uv, and the middle one weighs most, which sets the
// picture's size. The weights of each axis add up to 4, hence the division by 16.
EffectDefinition resizeBell() {
    return resizing("resize_bell", R"(
        const vec3 weights = vec3(1.0, 2.0, 1.0);
        vec4 sum = vec4(0.0);
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) sum += weights[i] * weights[j] * paint((vec2(i, j) + 0.5) * uv);
        }
        return sum / 16.0;)");
}

EffectDefinition antiAliase() {
    return {.name = "anti_aliase", .parameters = {{"w"}, {"h"}}, .fragmentKernel = kernel("return paint(uv);")};
}

}  // namespace tolvo::effects
