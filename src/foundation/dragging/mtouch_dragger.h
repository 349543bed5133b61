#pragma once

#include <map>

#include "foundation/dragging/dragger.h"

namespace tolvo {

/// Moves its objects with every finger that is on them, each finger's move in full. It keeps no touch from what
/// lies beneath, and reports a cancelled finger as Ended.
class MTouchDragger : public Dragger {
public:
    /// Hands the offset to every tracker, those made later too.
    void updateOffset(Vec2 offset = {});

private:
    Owned<MToucher> newTracker(DisplayObject& object, TouchListener listener) const override;
    void touch(const TouchEvent& event) override;

    Vec2 offset_;
    std::map<TouchId, Vec2> lastPoints_;
};

}  // namespace tolvo
