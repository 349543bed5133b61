#pragma once

#include <functional>

#include "engine/display/group.h"

// Questions about an object's place in the display tree, and small changes to it. "World" is the screen.
namespace tolvo {

/// The centre of the object's box on screen, which need not be its origin.
Vec2 getWorldPos(const DisplayObject& object);
/// A point on screen from that centre, in the object's own scale.
Vec2 getRelativePos(Vec2 point, const DisplayObject& object);
/// The object's scales multiplied by its ancestors'.
Vec2 getWorldScale(const DisplayObject& object);
/// The ancestors' alone.
Vec2 getParentScale(const DisplayObject& object);
double getWorldRotation(const DisplayObject& object);
/// The object's position plus its ancestors', whatever their scales and turns.
Vec2 getOffsetFromParent(const DisplayObject& object);

/// The mean position of the group's children.
Vec2 midPoint(const Group& group);
/// Whether the point lies within half the object's width on screen of its position.
bool checkPointInCircle(Vec2 point, const DisplayObject& object);
/// The first child of that name, or null.
DisplayObject* findChild(const Group& group, std::string_view name);

/// Moves, scales and turns the object by the reference's own values, or with `world` by those on screen.
void setPositionAndDirection(DisplayObject& object, const DisplayObject& reference, bool world = false);
/// Moves the object into `parent` with its place, scale and turn on screen as its local ones. That keeps its
/// look only in a parent that lies as the screen does; `display::changeParent` keeps it in any.
void changeParent(DisplayObject& object, Group& parent);

/// Mutes or unmutes each child.
void stopChildrenTouch(Group& group, bool stop);
/// Restacks the children so that the first in the order is drawn lowest. Equal ones keep their order.
void sortChildren(Group& group, const std::function<bool(const DisplayObject&, const DisplayObject&)>& comesFirst);
/// Removes the children, the last first.
void clearChildren(Group& group);
/// Visits every descendant, each after its own, and then the object. The visit may remove objects.
void allChildren(DisplayObject& object, const std::function<void(DisplayObject&)>& visit);

}  // namespace tolvo
