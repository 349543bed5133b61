/*
 * Holds the current pose of one figure and turns it into places on the display. Bones and slots
 * refer to entries of the shared data, so the skeleton keeps that data for as long as it lives.
 * Changes to a bone's `pose` are local: `updateWorldTransform` must run before `placementOf` can
 * see them, while a slot's colour and attachment change at once.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>

namespace tolvo {
namespace {

// True for odd multiples of 90 degrees, within the tolerance: -270 becomes 270, leaves a remainder
// of 90 and passes.
bool liesAcross(const BonePose& offset) {
    constexpr double kToleranceDegrees = 0.1;
    return std::abs(std::fmod(std::abs(offset.rotation), 180) - 90) < kToleranceDegrees;
}

void show(Slot& slot, int attachment) {
    slot.attachment = attachment < 0 ? nullptr : &slot.data.attachments[attachment];
}

}  // namespace

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
    for (const BoneData& bone : data_->bones) bones_.push_back({.data = bone});
    for (const SlotData& slot : data_->slots) slots_.push_back({.data = slot});
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    const auto found = std::ranges::find_if(bones_, [name](const Bone& bone) { return bone.data.name == name; });
    return found == bones_.end() ? nullptr : &*found;
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : bones_) bone.pose = bone.data.setup;
    for (Slot& slot : slots_) {
        slot.color = slot.data.color;
        show(slot, slot.data.attachment.value_or(-1));
    }
}

void Skeleton::set(KeyedTarget target, const KeyedValue& value) {
    switch (target.property) {
        case KeyedProperty::Rotation: bones_[target.index].pose.rotation = value[0]; break;
        case KeyedProperty::Position: bones_[target.index].pose.position = {value[0], value[1]}; break;
        case KeyedProperty::Scale: bones_[target.index].pose.scale = {value[0], value[1]}; break;
        case KeyedProperty::Color: slots_[target.index].color = {value[0], value[1], value[2], value[3]}; break;
        case KeyedProperty::Attachment: show(slots_[target.index], static_cast<int>(value[0])); break;
    }
}

void Skeleton::updateWorldTransform() {
    // One pass is enough because a parent stands before its children in the list, so its `world`
    // is already up to date here.
    for (Bone& bone : bones_) {
        bone.world = bone.data.parent ? bones_[*bone.data.parent].world.carrying(bone.pose) : bone.pose;
    }
}

PartPlacement Skeleton::placementOf(const Slot& slot) const {
    const BonePose& bone = bones_[slot.data.bone].world;
    const BonePose& offset = slot.attachment->offset;
    BonePose world = bone.carrying(offset);
    // A picture at a right angle to its bone is stretched along its other axis.
    if (liesAcross(offset)) {
        // Each axis keeps its own sign but takes the other's size: a bone scale of (-2, 1) with an
        // offset scale of (1, 1) gives (-1, 2).
        world.scale = {offset.scale.x * std::copysign(bone.scale.y, bone.scale.x),
                       offset.scale.y * std::copysign(bone.scale.x, bone.scale.y)};
    }
    return {{world.position.x, -world.position.y}, -world.rotation, world.scale};
}

}  // namespace tolvo
