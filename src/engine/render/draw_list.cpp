#include "engine/render/draw_list.h"

namespace tolvo {

void DrawList::reset(const Bounds& viewport) {
    viewport_ = viewport;
    calls.clear();
    vertices.clear();
    effectVertices.clear();
    indices.clear();
    masks.clear();
}

void DrawList::begin(DrawCall call, const Bounds& box, const EffectInputs& inputs) {
    const Bounds visible = box.within(viewport_);
    if (!joinLast(call, visible)) {
        if (call.scissor.encloses(visible)) call.scissor = viewport_;
        call.firstIndex = indices.size();
        calls.push_back(call);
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

    Material mine = call.material;
    Material theirs = last.material;
    if (call.mixesWithAtlas && last.mixesWithAtlas) {
        if (mine.texture == 0) mine.texture = theirs.texture;
        if (theirs.texture == 0) theirs.texture = mine.texture;
    }
    if (mine != theirs) return false;
    last.material = theirs;
    last.mixesWithAtlas = last.mixesWithAtlas && call.mixesWithAtlas;
    return true;
}

}  // namespace tolvo
