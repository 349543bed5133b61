#pragma once

class b2Contact;

namespace tolvo::physics_internal {

/// Whether a circle touches a polygon's corner only because it has sunk a little into the face that it rolls on.
/// That happens at every seam of a road made of polygons, and would throw a fast wheel into the air.
bool isAtBuriedCorner(b2Contact& contact);

}  // namespace tolvo::physics_internal
