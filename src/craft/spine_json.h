#pragma once

#include <memory>
#include <string>
#include <vector>

#include "craft/craft_records.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "figures/load_setting.h"

/// The craft reads its figures and sheets from skeleton exports, but only where each picture sits in the setup
/// pose: a flat list of records, one for each slot that shows a region, in draw order. Nothing is shown.
namespace tolvo::craft {

struct SkeletonLayout {
    /// Sorted by `id`.
    std::vector<PartLayout> images;
    figures::SlotSettings setting;
    /// In its setup pose, with its world transforms worked out.
    std::shared_ptr<Skeleton> skeleton;
};

namespace spine_json {
/// Of an export among the resources. Throws an Error that names a missing or damaged file.
SkeletonLayout decode(const std::string& path);
}  // namespace spine_json

/// The same with an animation state over the skeleton, for the figure that is put together.
struct AnimatedSkeletonLayout : SkeletonLayout {
    std::unique_ptr<AnimationState> state;
};

namespace spine_object {
/// The state's callbacks end with `owner`.
AnimatedSkeletonLayout decode(const std::string& path, Lifetime owner);
}  // namespace spine_object

/// The records of one skeleton: its pose. Pure, for the readers and their tests.
std::vector<PartLayout> partLayoutsOf(const Skeleton& skeleton);

}  // namespace tolvo::craft
