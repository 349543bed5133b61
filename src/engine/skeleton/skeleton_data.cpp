/*
 * Combines poses, looks up animations and setup values, and keeps one parsed copy of each skeleton
 * file. The values from `setupValue` have the layout that `Skeleton::set` takes: a pair is x then
 * y, and an attachment is its index, or -1 for none.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/files/files.h"
#include "engine/skeleton/skeleton_reader.h"

namespace tolvo {

BonePose BonePose::carrying(const BonePose& child) const {
    // One negative scale mirrors the space, so a child's turn runs the other way: 30 degrees with
    // a child's 20 gives 10. Two negative scales amount to a half turn and keep the direction.
    const bool isMirrored = (scale.x < 0) != (scale.y < 0);
    // With y up, `rotated` turns anticlockwise.
    return {.position = position + rotated({child.position.x * scale.x, child.position.y * scale.y}, rotation),
            .rotation = rotation + (isMirrored ? -child.rotation : child.rotation),
            .scale = {scale.x * child.scale.x, scale.y * child.scale.y}};
}

const Animation& SkeletonData::animation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    require(found != animations.end(), "the skeleton has no animation \"{}\"", name);
    return *found;
}

KeyedValue SkeletonData::setupValue(KeyedTarget target) const {
    if (target.property == KeyedProperty::Attachment) return {1.0 * slots[target.index].attachment.value_or(-1)};
    if (target.property == KeyedProperty::Color) {
        const Color color = slots[target.index].color;
        return {color.r, color.g, color.b, color.a};
    }
    const BonePose& pose = bones[target.index].setup;
    if (target.property == KeyedProperty::Rotation) return {pose.rotation};
    const Vec2 pair = target.property == KeyedProperty::Position ? pose.position : pose.scale;
    return {pair.x, pair.y};
}

SkeletonDataPtr Skeletons::load(const FilePath& file) {
    // This makes the entry before the read. If the read throws, the entry stays null and the next
    // call tries again.
    SkeletonDataPtr& data = loaded_[file];
    if (!data) data = std::make_shared<const SkeletonData>(readSkeleton(files().readRequired(file), file.name));
    return data;
}

}  // namespace tolvo
