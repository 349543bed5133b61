#pragma once

#include <span>

#include "engine/skeleton/skeleton_data.h"

namespace tolvo {

struct Bone {
    const BoneData& data;
    /// Against the parent. What code sets here stays until a track keys it.
    BonePose pose;
    /// Against the skeleton's origin, as of the last `updateWorldTransform`.
    BonePose world;
};

struct Slot {
    const SlotData& data;
    Color color;
    /// One of the data's, or null.
    const SlotAttachment* attachment = nullptr;
};

/// Where a picture's centre goes, in the display's terms: y down, degrees clockwise.
struct PartPlacement {
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
};

/// The pose of one figure, without anything to show it. It starts in the setup pose.
class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonData& data() const { return *data_; }
    /// Back to front.
    std::span<const Slot> slots() const { return slots_; }
    /// Null for an unknown name.
    Bone* findBone(std::string_view name);

    void setToSetupPose();
    void set(KeyedTarget target, const KeyedValue& value);
    void updateWorldTransform();
    /// Of a slot that shows an attachment.
    PartPlacement placementOf(const Slot& slot) const;

private:
    SkeletonDataPtr data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace tolvo
