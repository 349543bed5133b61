#pragma once

#include <map>
#include <tuple>

#include "engine/render/draw_list.h"

namespace tolvo {

/// The vertex attributes, by their locations in every program.
enum class Attribute { Position, Uv, Color, Params, TexelSize, Region, SecondRegion };

/// Texture unit 0 holds the paint and 1 the second paint.
inline constexpr int kFirstMaskUnit = 2;

/// A linked shader program and the locations of its uniforms.
struct Program {
    unsigned id = 0;
    int projection = -1;
    int time = -1;
    int maskFromPixels = -1;
    int maskRegion = -1;
    int maskSize = -1;
};

/// Compiles, at its first use, the program that does what a material needs and nothing more.
class Programs {
public:
    /// An effect that does not compile throws once, and from then on has the program 0.
    const Program& programFor(const Material& material);

private:
    /// The effect, whether there is a texture, and the number of masks.
    std::map<std::tuple<const EffectDefinition*, bool, int>, Program> programs_;
};

}  // namespace tolvo
