#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/blend_mode.h"
#include "engine/display/effect.h"
#include "engine/texture/bitmap.h"

namespace tolvo {

using Float4 = std::array<float, 4>;

/// Placed in the target's pixels, from its top-left corner, with a premultiplied colour.
struct Vertex {
    float x, y, u, v;
    Pixel color;
};

/// What an effect knows of its object. It travels with the vertices, so that objects can share a draw call.
struct EffectInputs {
    Float4 params;
    Float4 texelSize;
    /// The corner and size of each paint within its texture.
    Float4 region;
    Float4 secondRegion;
};

struct EffectVertex {
    Vertex vertex;
    EffectInputs inputs;
};

/// One of the masks or turned containers that something is drawn through.
struct MaskLayer {
    unsigned texture = 0;
    Bounds region;
    /// From the target's pixels to 0 to 1 across the mask, and the mask's size in those pixels.
    Matrix fromPixels;
    Size pixelSize;

    bool operator==(const MaskLayer&) const = default;
};

/// What is drawn over and replaces, with blending off.
inline constexpr BlendMode kBlendReplace{BlendFactor::One, BlendFactor::Zero};

/// All that must be the same for two things to share a draw call, scissor aside.
struct Material {
    /// 0 for a plain colour.
    unsigned texture = 0;
    unsigned secondTexture = 0;
    const EffectDefinition* effect = nullptr;
    BlendMode blend;
    /// A run of the list's masks.
    int firstMask = 0;
    int maskCount = 0;

    bool operator==(const Material&) const = default;

    /// Its effect's vertex kernel may put the triangles anywhere.
    bool movesVertices() const { return effect && !effect->vertexKernel.empty(); }
    /// Its effect works out values at each vertex, whether or not it moves them.
    bool hasVaryingsKernel() const { return effect && !effect->varyingsKernel.empty(); }
};

struct DrawCall {
    Material material;
    /// Its texture is a page of the atlas, or it has none and covers little. Such calls can be merged, with the plain
    /// colours drawn from the page's white texel.
    bool mixesWithAtlas = false;
    Bounds scissor;
    std::size_t firstIndex = 0;

    bool operator==(const DrawCall&) const = default;
};

/// The triangles of one pass, in as few draw calls as their order allows. It is filled without calling OpenGL.
class DrawList {
public:
    void reset(const Bounds& viewport);

    /// The same triangles in the same order, drawn the same way: with the textures as they were, the same picture.
    bool operator==(const DrawList& other) const;

    /// Goes on with the last call if it can, or starts `call`. What follows lies within `box`.
    void begin(const DrawCall& call, const Bounds& box, const EffectInputs& inputs);

    void addVertex(Vec2 position, Vec2 uv, Pixel color) {
        const Vertex vertex{static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
                            static_cast<float>(uv.y), color};
        if (hasEffect_) {
            effectVertices.push_back({vertex, inputs_});
        } else {
            vertices.push_back(vertex);
        }
    }

    /// Where the indices of the call at `call` end.
    std::size_t endOf(std::size_t call) const {
        return call + 1 < calls.size() ? calls[call + 1].firstIndex : indices.size();
    }

    /// The vertex that the index at `index` names, in a triangle of `call`.
    const Vertex& vertexAt(const DrawCall& call, std::size_t index) const {
        return call.material.effect ? effectVertices[indices[index]].vertex : vertices[indices[index]];
    }

    /// The box around the vertices that the indices from `first` to `end` name, in triangles of `call`.
    Bounds boxOf(const DrawCall& call, std::size_t first, std::size_t end) const {
        Bounds box = Bounds::none();
        for (std::size_t index = first; index < end; ++index) {
            const Vertex& vertex = vertexAt(call, index);
            box.include(Vec2{vertex.x, vertex.y});
        }
        return box;
    }

    /// The corners count from the first vertex since `begin`.
    void addTriangle(std::size_t a, std::size_t b, std::size_t c) { addIndices({a, b, c}); }

    void addQuad(std::size_t a, std::size_t b, std::size_t c, std::size_t d) { addIndices({a, b, c, a, c, d}); }

    std::vector<DrawCall> calls;
    /// A call with an effect indexes `effectVertices`, any other `vertices`.
    std::vector<Vertex> vertices;
    std::vector<EffectVertex> effectVertices;
    std::vector<std::uint32_t> indices;
    std::vector<MaskLayer> masks;

private:
    bool joinLast(const DrawCall& call, const Bounds& box);

    /// In one step rather than one at a time: a quad of every picture comes here.
    void addIndices(std::initializer_list<std::size_t> corners) {
        const std::size_t end = indices.size();
        indices.resize(end + corners.size());
        std::uint32_t* index = indices.data() + end;
        for (const std::size_t corner : corners) *index++ = static_cast<std::uint32_t>(firstVertex_ + corner);
    }

    Bounds viewport_;
    EffectInputs inputs_{};
    std::size_t firstVertex_ = 0;
    bool hasEffect_ = false;
};

}  // namespace tolvo
