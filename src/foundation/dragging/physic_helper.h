#pragma once

#include "engine/display/display_object.h"

namespace tolvo::physic_helper {

/// Whether a point on screen lies on the object's body itself, not just in its box. The object's ancestors may be
/// moved and scaled, but not turned.
bool isOnBody(Vec2 point, const DisplayObject& object);

}  // namespace tolvo::physic_helper
