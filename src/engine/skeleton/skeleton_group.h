#pragma once

#include <functional>
#include <map>

#include "engine/display/group.h"
#include "engine/skeleton/animation_state.h"

namespace tolvo {

/// A skeleton on screen: a group whose parts follow the bones, in the order of the slots. It has no clock of its
/// own; whoever shows it calls `advance`.
class SkeletonGroup : public Group {
public:
    /// Makes the object that shows an attachment, as a child of the group, or gives null to show nothing. Asked
    /// once for each attachment, when it is first shown.
    using PartHook = std::function<DisplayObject*(SkeletonGroup&, const Slot&, const SlotAttachment&)>;

    explicit SkeletonGroup(SkeletonDataPtr data) : skeleton(std::move(data)), state(skeleton, *this) {}

    Skeleton skeleton;
    AnimationState state;

    /// Sets the hook and makes the parts of the present pose.
    void makeParts(PartHook hook);
    /// Plays on, and then places the parts.
    void advance(double seconds);
    /// Brings the parts to the skeleton's pose: place, alpha and which of a slot's is visible.
    void placeParts();

private:
    struct SlotParts {
        std::map<const SlotAttachment*, Handle<DisplayObject>> made;
        const SlotAttachment* attachment = nullptr;
        Handle<DisplayObject> shown;
    };

    void switchPart(std::size_t slotIndex);
    int drawIndexFor(std::size_t slotIndex) const;

    PartHook hook_;
    std::vector<SlotParts> parts_;
};

}  // namespace tolvo
