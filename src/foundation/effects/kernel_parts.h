#pragma once

#include <string>

/// GLSL that several effects share.
namespace tolvo::effects {

/// A white disc across the object, whose rim fades out over `softness` of its diameter.
inline constexpr const char* kDisc = R"(
    vec4 disc(vec2 uv, float softness) {
        float depth = 0.5 - distance(uv, vec2(0.5));
        return vec4(depth <= 0.0 ? 0.0 : depth > softness ? 1.0 : depth / softness);
    })";

/// `color` over a black halo: the paint's mean alpha at the eight points `reach` texels away, times `strength`.
inline constexpr const char* kOverHalo = R"(
    vec4 overHalo(vec4 color, vec2 uv, float reach, float strength) {
        float sum = 0.0;
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x) {
                if (x != 0 || y != 0) sum += paint(uv + vec2(x, y) * reach * texelSize.xy).a;
            }
        }
        return mix(vec4(0.0, 0.0, 0.0, strength * sum / 8.0), color, color.a);
    })";

/// The fragment kernel with this body, which reads `uv`, after the functions that it calls.
inline std::string kernel(const std::string& body, const std::string& functions = {}) {
    return functions + "\nvec4 fragmentKernel(vec2 uv) {\n" + body + "\n}";
}

}  // namespace tolvo::effects
