/*
 * Tells whether a screen point lies on a body: a region query first finds whether the body is
 * near, then four rays look for an open side.
 */
#include "foundation/dragging/physic_helper.h"

#include <algorithm>
#include <array>

#include "engine/display/group.h"
#include "engine/physics/physics.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/log/logger.h"

namespace tolvo::physic_helper {

bool isOnBody(Vec2 point, const DisplayObject& object) {
    if (!bodyOf(object) || !object.parent()) return false;
    const Vec2 offset = getOffsetFromParent(*object.parent());
    const Vec2 scale = getParentScale(object);
    // With a parent offset of (100, 0) and a scale of 2, the screen point (300, 50) becomes (100,
    // 25).
    const auto inWorld = [&](Vec2 p) { return Vec2{(p.x - offset.x) / scale.x, (p.y - offset.y) / scale.y}; };

    const std::vector<DisplayObject*> near = physics().queryRegion(Bounds::around(inWorld(point), {2, 2}));
    if (!near.empty()) debugLine("hit ok");
    if (std::ranges::find(near, &object) == near.end()) return false;

    // A point in a notch is open to one side, from which a ray reaches it without meeting the body.
    const Bounds box = object.contentBounds().grown(1);
    const std::array<Vec2, 4> starts{
        {{box.xMin, point.y}, {box.xMax, point.y}, {point.x, box.yMin}, {point.x, box.yMax}}};
    // A single ray that misses the object makes the answer no. Hits on other objects do not count,
    // so a neighbour cannot close a notch.
    return std::ranges::all_of(starts, [&](Vec2 start) {
        return std::ranges::any_of(physics().rayCast(inWorld(start), inWorld(point)),
                                   [&](const RayHit& hit) { return hit.object.get() == &object; });
    });
}

}  // namespace tolvo::physic_helper
