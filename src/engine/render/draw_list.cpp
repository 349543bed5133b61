#include "engine/render/draw_list.h"

#include <cstring>

namespace tolvo {

namespace {

// Vertices are compared byte for byte, so they must have no padding. Equal floats have equal bits, but for 0 and -0,
// which only cost a picture.
static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Pixel));
static_assert(sizeof(EffectVertex) == sizeof(Vertex) + sizeof(EffectInputs));

template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool DrawList::operator==(const DrawList& other) const {
    return viewport_ == other.viewport_ && calls == other.calls && indices == other.indices && masks == other.masks &&
           sameBytes(vertices, other.vertices) && sameBytes(effectVertices, other.effectVertices);
}

void DrawList::reset(const Bounds& viewport) {
    viewport_ = viewport;
    calls.clear();
    vertices.clear();
    effectVertices.clear();
    indices.clear();
    masks.clear();
}

void DrawList::begin(const DrawCall& call, const Bounds& box, const EffectInputs& inputs) {
    const Bounds visible = box.within(viewport_);
    if (!joinLast(call, visible)) {
        DrawCall& added = calls.emplace_back(call);
        if (call.scissor.encloses(visible)) added.scissor = viewport_;
        added.firstIndex = indices.size();
    }
    hasEffect_ = call.material.effect != nullptr;
    if (hasEffect_) inputs_ = inputs;
    firstVertex_ = hasEffect_ ? effectVertices.size() : vertices.size();
}

bool DrawList::joinLast(const DrawCall& call, const Bounds& box) {
    if (calls.empty()) return false;
    DrawCall& last = calls.back();
    // Scissors that cut nothing off may differ.
    if (call.scissor != last.scissor && !(call.scissor.encloses(box) && last.scissor.encloses(box))) return false;

    // Compared field by field, as a copy of either would cost more than the comparison.
    const Material& mine = call.material;
    Material& theirs = last.material;
    const bool mixes = call.mixesWithAtlas && last.mixesWithAtlas;
    const bool sharesTexture = mine.texture == theirs.texture || (mixes && (mine.texture == 0 || theirs.texture == 0));
    if (!sharesTexture || mine.secondTexture != theirs.secondTexture || mine.effect != theirs.effect ||
        mine.blend != theirs.blend || mine.firstMask != theirs.firstMask || mine.maskCount != theirs.maskCount) {
        return false;
    }
    if (theirs.texture == 0) theirs.texture = mine.texture;
    last.mixesWithAtlas = mixes;
    return true;
}

}  // namespace tolvo
