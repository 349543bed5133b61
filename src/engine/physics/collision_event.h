#pragma once

#include "engine/display/display_object.h"

namespace tolvo {

enum class CollisionPhase { Began, Ended };

/// Two shapes began or ceased to touch. It comes after the step, so a listener may change anything.
///
/// For as long as a body lasts, its object hears one Ended for every Began, also when the other body is removed.
struct CollisionEvent {
    CollisionPhase phase = CollisionPhase::Began;
    Handle<DisplayObject> target;
    /// Empty in an Ended that its removal caused, or when an earlier listener of this event removed it.
    Handle<DisplayObject> other;
    /// Places in the two bodies' lists of fixtures.
    int targetFixture = 0;
    int otherFixture = 0;
};

}  // namespace tolvo
