#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/service.h"
#include "engine/display/blend_mode.h"
#include "engine/files/file_path.h"
#include "engine/skeleton/animation.h"

namespace tolvo {

/// A place in a skeleton. As in its file, y is up and the rotation is in degrees, anticlockwise.
struct BonePose {
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};

    /// Where `child`, given against this pose, lies in this pose's own space.
    BonePose carrying(const BonePose& child) const;
};

struct BoneData {
    std::string name;
    /// A bone earlier in the list.
    std::optional<int> parent;
    BonePose setup;
};

/// A picture on a slot's bone.
struct SlotAttachment {
    /// What the slot and the timelines call it.
    std::string key;
    /// The name of its picture.
    std::string name;
    BonePose offset;
    Size size;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color = kWhite;
    BlendMode blendMode = kBlendNormal;
    std::vector<SlotAttachment> attachments;
    /// The one that the setup pose shows.
    std::optional<int> attachment;
};

/// What a skeleton file holds; docs/skeletons.md gives the format.
struct SkeletonData {
    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    std::vector<Animation> animations;

    /// Throws an Error for a name that it lacks.
    const Animation& animation(std::string_view name) const;
    KeyedValue setupValue(KeyedTarget target) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

/// The skeleton files read so far. Each is parsed once a run and shared by all its figures.
class Skeletons : public Service<Skeletons> {
public:
    /// Throws an Error that names a missing or damaged file.
    SkeletonDataPtr load(const FilePath& file);

private:
    std::map<FilePath, SkeletonDataPtr> loaded_;
};

inline Skeletons& skeletons() {
    return Skeletons::get();
}

}  // namespace tolvo
