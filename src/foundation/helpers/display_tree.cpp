/*
 * Reads an object's scale, turn and offset by climbing from parent to parent, and changes or walks
 * the children of a group. The climbs end at an object without a parent, which contributes a
 * neutral value: 1 for scales, 0 for turns and offsets. sortChildren and clearChildren work from a
 * list taken beforehand, since their steps change the group's own.
 */
#include "foundation/helpers/display_tree.h"

#include <algorithm>

#include "foundation/helpers/points.h"

namespace tolvo {

Vec2 getWorldPos(const DisplayObject& object) {
    return object.contentBounds().center();
}

Vec2 getRelativePos(Vec2 point, const DisplayObject& object) {
    const Vec2 offset = point - getWorldPos(object);
    // Only the object's own scale is divided out: 10 units from the centre at scale 2 become 5.
    return {offset.x / object.xScale(), offset.y / object.yScale()};
}

// Takes turns with getParentScale up the tree: scale 2 in a topmost group of scale 3 gives 6.
Vec2 getWorldScale(const DisplayObject& object) {
    const Vec2 outer = getParentScale(object);
    return {outer.x * object.xScale(), outer.y * object.yScale()};
}

Vec2 getParentScale(const DisplayObject& object) {
    return object.parent() ? getWorldScale(*object.parent()) : Vec2{1, 1};
}

double getWorldRotation(const DisplayObject& object) {
    return object.rotation() + (object.parent() ? getWorldRotation(*object.parent()) : 0);
}

Vec2 getOffsetFromParent(const DisplayObject& object) {
    return object.position() + (object.parent() ? getOffsetFromParent(*object.parent()) : Vec2{});
}

Vec2 midPoint(const Group& group) {
    std::vector<Vec2> positions;
    for (const auto& child : group.childList()) positions.push_back(child->position());
    return midPoint(positions);
}

bool checkPointInCircle(Vec2 point, const DisplayObject& object) {
    return distance(point, object.position()) <= object.contentWidth() / 2;
}

DisplayObject* findChild(const Group& group, std::string_view name) {
    for (const auto& child : group.childList()) {
        if (child->name == name) return child.get();
    }
    return nullptr;
}

void setPositionAndDirection(DisplayObject& object, const DisplayObject& reference, bool world) {
    const Vec2 scale = world ? getWorldScale(reference) : reference.scales();
    // The change is relative: an object at x 10 with a reference at x 30 ends at 40.
    object.translate(world ? reference.localToContent() : reference.position());
    object.scale(scale.x, scale.y);
    object.rotate(world ? getWorldRotation(reference) : reference.rotation());
}

void changeParent(DisplayObject& object, Group& parent) {
    object.setPosition(object.localToContent());
    object.setScale(getWorldScale(object));
    object.setRotation(getWorldRotation(object));
    // Comes last, because the three values above are worked out through the old parent and its
    // ancestors.
    parent.insert(object);
}

void stopChildrenTouch(Group& group, bool stop) {
    for (const auto& child : group.childList()) child->stopReceiveTouchEvent = stop;
}

void sortChildren(Group& group, const std::function<bool(const DisplayObject&, const DisplayObject&)>& comesFirst) {
    std::vector<DisplayObject*> children = group.children();
    std::ranges::stable_sort(
        children, comesFirst, [](const DisplayObject* child) -> auto& { return *child; });
    // Each child goes above those before it, so the last in the order ends on top.
    for (DisplayObject* child : children) child->toFront();
}

void clearChildren(Group& group) {
    const std::vector<DisplayObject*> children = group.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Removing one child can run hooks that take a sibling out of the group; that sibling is
        // then passed over.
        if ((*child)->parent() == &group) (*child)->removeSelf();
    }
}

void allChildren(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    if (const Group* group = object.asGroup()) {
        for (DisplayObject* child : group->children()) allChildren(*child, visit);
    }
    // A visit to a descendant may have removed this object already.
    if (object.isAlive()) visit(object);
}

}  // namespace tolvo
