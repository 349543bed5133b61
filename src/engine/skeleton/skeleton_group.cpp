/*
 * Keeps the display objects made for each slot's attachments and moves the visible ones with the
 * skeleton. `placeParts` refreshes the world poses first, then swaps the part of a slot whose
 * attachment has changed, and then copies place and alpha. Parts that are swapped out are hidden,
 * not removed, so they can return without another call of the hook.
 */
#include "engine/skeleton/skeleton_group.h"

#include <algorithm>

namespace tolvo {

void SkeletonGroup::makeParts(PartHook hook) {
    hook_ = std::move(hook);
    parts_.resize(skeleton.slots().size());
    placeParts();
}

void SkeletonGroup::advance(double seconds) {
    state.advance(seconds);
    // A callback run by the state may have ended the group, so this is asked before the parts are
    // touched.
    if (isAlive()) placeParts();
}

void SkeletonGroup::placeParts() {
    skeleton.updateWorldTransform();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Slot& slot = skeleton.slots()[i];
        if (parts_[i].attachment != slot.attachment) switchPart(i);
        DisplayObject* part = parts_[i].shown.get();
        if (!part) continue;
        const PartPlacement placement = skeleton.placementOf(slot);
        part->setPosition(placement.position);
        part->setRotation(placement.rotation);
        part->setScale(placement.scale);
        part->setAlpha(slot.color.a);
    }
}

void SkeletonGroup::switchPart(std::size_t slotIndex) {
    const Slot& slot = skeleton.slots()[slotIndex];
    SlotParts& parts = parts_[slotIndex];
    if (parts.shown) parts.shown->isVisible = false;
    parts.shown.reset();
    parts.attachment = slot.attachment;
    if (!slot.attachment) return;

    // Entered before the hook runs, so that one that throws is not asked again.
    const auto [entry, isNew] = parts.made.try_emplace(slot.attachment);
    if (DisplayObject* part = isNew ? hook_(*this, slot, *slot.attachment) : nullptr) {
        insert(drawIndexFor(slotIndex), *part);
        // A normal slot leaves the part with whatever blend the hook gave it.
        if (slot.data.blendMode != kBlendNormal) part->blendMode = slot.data.blendMode;
        entry->second = part;
    }
    parts.shown = entry->second;
    if (parts.shown) parts.shown->isVisible = true;
}

// Takes the lowest child index among the parts of slots further forward, hidden ones included.
// With such parts at 3 and 5 it gives 3; with none, the end of the group.
int SkeletonGroup::drawIndexFor(std::size_t slotIndex) const {
    int index = numChildren();
    for (const SlotParts& inFront : std::span(parts_).subspan(slotIndex + 1)) {
        for (const auto& [attachment, part] : inFront.made) {
            if (part) index = std::min(index, indexOf(*part).value_or(index));
        }
    }
    return index;
}

}  // namespace tolvo
