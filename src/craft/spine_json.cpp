/*
 * Turns a skeleton export into a flat list of part records in its setup pose. Both decode
 * functions go through decodeLayout(), which poses the skeleton, has partLayoutsOf() read it and
 * hands it on in the result; the second adds an animation state over that same skeleton.
 */
#include "craft/spine_json.h"

#include <algorithm>

#include "foundation/log/logger.h"

namespace tolvo::craft {
namespace {

SkeletonLayout decodeLayout(const std::string& path) {
    auto skeleton = std::make_shared<Skeleton>(skeletons().load(FilePath{path}));
    skeleton->setToSetupPose();
    skeleton->updateWorldTransform();
    // The pose has to be complete here: the next line reads the placements from it, before the
    // skeleton is moved into the layout.
    SkeletonLayout layout{.images = partLayoutsOf(*skeleton), .setting = figures::SlotSettings(skeleton->slots())};
    layout.skeleton = std::move(skeleton);
    return layout;
}

}  // namespace

std::vector<PartLayout> partLayoutsOf(const Skeleton& skeleton) {
    std::vector<PartLayout> images;
    const auto slots = skeleton.slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        // An empty slot is left out but still uses up its number: with the middle one of three
        // slots empty, the ids are 1 and 3.
        if (!slot.attachment) continue;
        const PartPlacement placement = skeleton.placementOf(slot);
        images.push_back({.x = placement.position.x,
                          .y = placement.position.y,
                          .xScale = placement.scale.x,
                          .yScale = placement.scale.y,
                          .rotation = placement.rotation,
                          .width = slot.attachment->size.width,
                          .height = slot.attachment->size.height,
                          .name = figures::PartSettings::parse(slot.data.name).uniqueName(),
                          .imageName = slot.attachment->name,
                          .id = static_cast<int>(i) + 1,
                          .attachment = *slot.attachment,
                          .slot = static_cast<int>(i)});
    }
    std::ranges::stable_sort(images, {}, &PartLayout::id);
    return images;
}

namespace spine_json {

SkeletonLayout decode(const std::string& path) {
    return decodeLayout(path);
}

}  // namespace spine_json

namespace spine_object {

AnimatedSkeletonLayout decode(const std::string& path, Lifetime owner) {
    AnimatedSkeletonLayout layout{decodeLayout(path)};
    // The state works on the skeleton that the layout holds. As a member of the derived struct it
    // is destroyed before the layout lets go of that skeleton.
    layout.state = std::make_unique<AnimationState>(*layout.skeleton, std::move(owner));
    return layout;
}

}  // namespace spine_object
}  // namespace tolvo::craft
