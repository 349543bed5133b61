/*
 * Builds the definitions of effects that compute their picture from uv and mostly from time; only
 * reflection reads the paint. The GLSL functions that a kernel calls are kept as strings beside it
 * and are put in front of it by kernel. What looks random comes from hashing sines, so the same
 * input gives the same value in every frame and no state is kept between frames.
 */
#include "foundation/effects/procedural_effects.h"

#include "foundation/effects/kernel_parts.h"

namespace tolvo::effects {

namespace {

EffectDefinition snowfall(std::string name, std::string fragmentKernel) {
    return {.name = std::move(name),
            .parameters = {{"numSheets", 10, 0, 100}, {"numFlakes", 40, 0, 1000}},
            .fragmentKernel = std::move(fragmentKernel)};
}

}  // namespace

// From a level of 0.5 up, the water lies where uv.y is greater than the level; below 0.5 the
// mirrored part lies on the other side and the rest wobbles. At a level of 0.6, uv.y 0.7 has a
// depth of 0.1 and mirrors 0.5. Its own red and green then count 0.11 and the mirrored ones 0.9.
// The ripple grows with depth, so it is still at the water line.
EffectDefinition reflection() {
    return {.name = "reflection",
            .isTimeDependent = true,
            .parameters = {{"waterLevel", 0.6, 0, 1}},
            .fragmentKernel = kernel(R"(
        float level = params.x;
        bool isUnderWater = level < 0.5;
        vec2 wobble = 0.003 * vec2(cos(60.0 * uv.y - 2.0 * time) + cos(5.0 * uv.y - 2.3 * time),
                                   sin(30.0 * uv.x - 3.0 * time) + sin(7.0 * uv.x - 2.7 * time));
        vec4 color = paint(isUnderWater ? uv + wobble : uv);

        float depth = isUnderWater ? level - uv.y : uv.y - level;
        if (depth > 0.0) {
            vec2 ripple = depth * vec2(0.03 * cos(100.0 * depth - 8.0 * time), -0.05 * sin(100.0 * depth - 10.0 * time));
            vec3 mirrored = paint(vec2(uv.x, 2.0 * level - uv.y) + ripple).rgb;
            color.rgb = color.rgb * vec3(vec2(depth + 0.01), 4.0 * depth + 0.02)
                      + mirrored * vec3(vec2(1.3 - 4.0 * depth), 1.5 - 5.0 * depth);
        }
        if (isUnderWater) color.rg -= 0.2;
        return color;)")};
}

// The hue runs from 0 to 3 and fades red to green, green to blue and blue to red: 0.25 gives
// (0.75, 0.25, 0) before the lift of 0.25. `lobes` must be a whole number, or the beam would show
// a seam where atan jumps by a full turn. At 0 lobes the cosine is 1 and the beam no longer varies
// with the angle.
EffectDefinition dynamicNeonCircle() {
    return {.name = "dynamic_neon_circle", .isTimeDependent = true, .fragmentKernel = kernel(R"(
        const float tau = 6.283185307;
        vec2 p = (2.0 * uv - texelSize.xy) / texelSize.y;
        float turns = atan(p.x, p.y) / tau;

        float hue = mod(3.0 * turns - time, 3.0);
        vec3 blend = vec3(1.0 - fract(hue), fract(hue), 0.0);
        vec3 color = 0.25 + (hue < 1.0 ? blend : hue < 2.0 ? blend.zxy : blend.yzx);

        float lobes = clamp(floor(5.0 + 10.0 * cos(time)), 0.0, 10.0);
        float offRing = 1.5 * length(p) - 1.0;
        float beam = (0.7 + 0.5 * cos((2.0 * turns - 1.0) * 1.5 * tau * lobes)) / abs(30.0 * offRing);
        return vec4(beam * color, 1.0);)")};
}

// `grain` lies between 0 and 1, so it moves the gradient by up to 0.2 either way: at q.y 0.5 the
// factor lies between 0.3 and 0.7.
EffectDefinition crunchyGradient() {
    return {.name = "crunchy_gradient",
            .parameters = {{"color_r", 0.1, 0, 1},
                           {"color_g", 0.1, 0, 1},
                           {"color_b", 0.1, 0, 1},
                           {"color_alpha", 1, 0, 1}},
            .fragmentKernel = kernel(R"(
                vec2 q = uv / texelSize.xy;
                if (length((q - 0.5) * vec2(texelSize.x / texelSize.y, 1.0)) > 0.4) return vec4(0.0);
                float grain = fract(43758.5453 * sin(12.9898 * q.x + (78.233 + time / 10000.0) * q.y));
                return params * (1.0 - (q.y + 0.4 * grain - 0.2));)")};
}

// Each colour channel has its own disc, a third of a turn from the next. The edge is where 5 *
// away is 1, at a distance of 0.04. While sin(time) is positive the discs are light on dark; while
// it is negative the power turns over and they are dark on light.
EffectDefinition loading1() {
    return {.name = "loading1", .fragmentKernel = kernel(R"(
        float ratio = uv.x / uv.y;
        vec3 angles = time + vec3(0.0, 2.0, 4.0) * 3.14159 / 3.0;
        vec3 dx = sin(angles) / 10.0 + (0.5 - uv.x) * ratio;
        vec3 dy = cos(angles) / 10.0 + 0.5 - uv.y;
        vec3 away = sqrt(dx * dx + dy * dy) / 0.2;
        return vec4(1.0 - pow(5.0 * away, vec3(60.0 * sin(time))), 1.0);)")};
}

// A flake is brightest at its centre and gone at a distance of `size`. Its number and sheet fix
// its size and speed, and fract brings it back to the top after each fall.
EffectDefinition snow() {
    constexpr const char* kFlake = R"(
        float hash(float x) {
            return fract(43758.5453 * sin(12.9898 * (x + 47.49) + 78.233 * 38.2467 / (x + 2.3)));
        }

        float flake(vec2 uv, float sheet, float number) {
            float size = 0.002 * sheet * (1.0 + hash(number) / 2.0);
            float speed = 2.0 * size + hash(sheet) / 1.5;
            vec2 center = vec2(-0.3 + 1.4 * hash(sheet * number) + 0.1 * cos(time + sin(sheet * number)),
                               fract(sin(number) + speed * time) / 1.3);
            return 1.0 - sqrt(smoothstep(0.0, size, distance(uv, center)));
        })";
    // The integer division thins out the later sheets, whose flakes are larger: sheet 1 has 40,
    // sheet 3 has 13. Their weight falls as well, from 0.9 to 0 at sheet 10.
    return snowfall("snow", kernel(R"(
        float sum = 0.0;
        for (int sheet = 1; sheet <= 10; ++sheet) {
            for (int number = 1; number <= 40 / sheet; ++number) {
                sum += (1.0 - float(sheet) / 10.0) * flake(uv, float(sheet), float(number));
            }
        }
        return vec4(sum);)",
                                   kFlake));
}

EffectDefinition snow1() {
    // About six cells in a hundred hold a flake. `size` is its diameter as a share of the cell,
    // and it is solid out to half its radius, where 1 / away - 1 reaches 1, then fades to 0 at the
    // rim.
    constexpr const char* kFlakeInCell = R"(
        float hash(float x) {
            return fract(43758.5453123 * sin(x));
        }

        float flakeInCell(vec2 place, float cellSize, float flakeSize) {
            vec2 cell = floor(place / cellSize);
            if (hash(cell.x + 7.8124861 * cell.y) > 0.06) return 0.0;
            float size = (0.5 + 0.5 * hash(cell.y)) * flakeSize / cellSize;
            float away = 2.0 * distance(fract(place / cellSize), vec2(0.5)) / size;
            return clamp(1.0 / away - 1.0, 0.0, 1.0);
        })";
    // The layers have cells of 0.042 and 0.054 and flakes of at most 0.0196 and 0.0324, so a flake
    // stays within its cell and is not cut off at the border.
    return snowfall("snow1", kernel(R"(
        vec2 p = vec2(uv.x * texelSize.x / texelSize.y, uv.y);
        float sum = 0.0;
        for (float layer = 0.0; layer < 2.0; ++layer) {
            float depth = 0.7 + 0.2 * layer;
            vec2 drift = vec2(layer + 0.3 * depth * sin(time / 2.0 + layer) / 4.0, 3.0 * layer + 0.3 * depth * time);
            sum += flakeInCell(p + drift, 0.06 * depth, 0.04 * depth * depth);
        }
        return vec4(sum);)",
                                    kFlakeInCell));
}

EffectDefinition antiAliaseTest() {
    // Each chord joins a point to the third one after it. Their angles turn at different speeds,
    // so the star changes shape as it spins. The clamp keeps the nearest point on the chord
    // itself, not on the line beyond its ends.
    constexpr const char* kDistanceToStar = R"(
        float distanceToStar(vec2 p) {
            float least = 1e20;
            for (float i = 0.0; i < 7.0; ++i) {
                float a = 6.2831 * i / 7.0 + 0.15 * time;
                float b = 6.2831 * (i + 3.0) / 7.0 + 0.20 * time;
                vec2 from = 0.95 * vec2(cos(a), sin(a));
                vec2 chord = 0.95 * vec2(cos(b), sin(b)) - from;
                least = min(least, distance(p, from + chord * clamp(dot(p - from, chord) / dot(chord, chord), 0.0, 1.0)));
            }
            return least;
        })";
    // The left half picks its colours by hard limits, and the right half blends the same limits,
    // 0.04 and 0.12, with smoothstep. One quadrant blends in linear light, so both the background
    // and the orange are raised to gamma first and the result is brought back at the end. The
    // black rim is laid down before the orange, which covers its inner part. The last two factors
    // draw the dividing lines, the horizontal one only where q.x is not negative.
    return {.name = "anti_aliase_test",
            .isTimeDependent = true,
            .fragmentKernel = kernel(R"(
        const vec3 orange = vec3(1.0, 0.6, 0.0);
        const vec3 gamma = vec3(2.2);
        const float feather = 0.00525;
        vec2 q = (2.0 * uv - texelSize.zw) / texelSize.zw;
        bool isGammaQuadrant = q.x > 0.0 && q.y > 0.0;

        vec3 color = vec3(0.5, 0.85, 0.9) * (1.0 - 0.2 * length(q));
        if (isGammaQuadrant) color = pow(color, gamma);

        float away = distanceToStar(q * (1.0 + 0.2 * sin(0.4 * time)));
        if (q.x < 0.0) {
            color = away < 0.04 ? orange : away < 0.12 ? vec3(0.0) : color;
        } else {
            color *= smoothstep(-feather, feather, away - 0.12);
            color = mix(q.y < 0.0 ? orange : pow(orange, gamma), color, smoothstep(-feather, feather, away - 0.04));
        }
        if (isGammaQuadrant) color = pow(color, 1.0 / gamma);

        color *= smoothstep(0.007, 0.008, abs(q.x));
        color *= 1.0 - (1.0 - smoothstep(0.007, 0.008, abs(q.y))) * step(0.0, q.x);
        return vec4(color, 1.0);)",
                                     kDistanceToStar)};
}

}  // namespace tolvo::effects
