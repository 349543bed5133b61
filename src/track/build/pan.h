#pragma once

#include <map>

#include "engine/input/touch_event.h"
#include "track/build/level_view.h"

namespace tolvo::track {

/// Moves the view with the fingers on the background: by the move of their midpoint.
class Pan : public Owner {
public:
    explicit Pan(LevelView& view);

    void addFinger(TouchId finger, Vec2 position) { fingers_[finger] = position; }
    /// With `holdsStill` the finger's new place is only noted. A finger that was not added is ignored.
    void moveFinger(TouchId finger, Vec2 position, bool holdsStill);

private:
    Handle<LevelView> view_;
    std::map<TouchId, Vec2> fingers_;
};

}  // namespace tolvo::track
