/*
 * Adds helpers for clearing, placing, measuring and re-parenting display objects. Placement works
 * with the safe area from screen(), while the conversions compare an object's rotation and scale
 * on screen with those wanted. The centring functions go through centeringDisplayGroup, which
 * shifts the children inside their group, and then move the group itself. What is read on screen
 * must be read before the step that changes it.
 */
#include "foundation/graphics/display_ext.h"

#include "engine/input/touches.h"
#include "foundation/config/screen_metrics.h"

namespace tolvo::display {
namespace {

void removeListeners(DisplayObject& object) {
    object.touch.clear();
    object.tap.clear();
    object.collision.clear();
}

/// A point on screen, in the space of the object's position.
Vec2 inParentOf(const DisplayObject& object, Vec2 onScreen) {
    return object.parent() ? object.parent()->contentToLocal(onScreen) : onScreen;
}

}  // namespace

void removeAllChildren(DisplayObject& object) {
    if (Group* group = object.asGroup()) clearChildren(*group);
    removeListeners(object);
}

void removeAllEvent(DisplayObject& object) {
    allChildren(object, removeListeners);
}

void cancelAllTouchEvent(DisplayObject& object) {
    allChildren(object, [](DisplayObject& each) { sendTouch(each, {.phase = TouchPhase::Cancelled}); });
}

int getZIndex(const DisplayObject& object) {
    const auto index = object.parent() ? object.parent()->indexOf(object) : std::nullopt;
    // An object without a parent and one its parent does not list end in the same error.
    if (!index) throwError("\"{}\" has no parent", object.name);
    return *index;
}

void centerOnSceen(DisplayObject& object) {
    // This adds to the present position, so the object lands on the centre only when it starts at
    // the origin.
    object.translate(screen().center());
}

void spanSafeArea(DisplayObject& object, Span how) {
    if (how == Span::Stretch) {
        object.setWidth(screen().RW);
    } else if (object.width() < screen().RW) {
        // Reached only by a layer narrower than the safe area, so a wide one is never shrunk: 800
        // under an RW of 1000 is scaled by 1.25.
        object.scale(screen().RW / object.width());
    }
    // Read after the sizing, and moves by the distance still missing: a layer at 480 with CX at
    // 500 goes 20 to the right. Its height on screen stays.
    object.translate({screen().CX - object.localToContent().x, 0});
}

Rect& addFullScreenBackground(Group& parent, const std::string& imagePath) {
    Picture& picture = newImageRect(parent, FilePath{imagePath}, screen().size());
    centerOnSceen(picture);
    return picture;
}

Rect& addFullScreenColorBackground(Group& parent, Color color) {
    Rect& rect = newRect(parent, screen().center(), screen().size());
    rect.fillColor = color;
    return rect;
}

Rect& newScreenTouchArea(Group& parent) {
    return newTouchArea(parent, screen().center(), screen().size());
}

Rect& newTouchArea(Group& parent, Vec2 center, Size size) {
    Rect& area = newRect(parent, center, size);
    area.isVisible = false;
    area.isHitTestable = true;
    return area;
}

double worldRotationToLocalRotation(const DisplayObject& object, double rotation) {
    // The object's own rotation is part of what is subtracted, so the result is a turn to add, not
    // a rotation to set: from 30 to 90 degrees it is 60.
    return rotation - getWorldRotation(object);
}

Vec2 worldScaleToLocalScale(const DisplayObject& object, Vec2 scale) {
    const Vec2 own = getWorldScale(object);
    return {scale.x / own.x, scale.y / own.y};
}

double getLocalRotation(const DisplayObject& object, const DisplayObject& other) {
    return worldRotationToLocalRotation(object, getWorldRotation(other));
}

Vec2 getLocalScale(const DisplayObject& object, const DisplayObject& other) {
    return worldScaleToLocalScale(object, getWorldScale(other));
}

double getLocalRotationDelta(const DisplayObject& object, const DisplayObject& other) {
    // The rotation of `other` on screen includes its own, so taking that away leaves its parent's.
    return getLocalRotation(object, other) - other.rotation();
}

Vec2 getLocalScaleDelta(const DisplayObject& object, const DisplayObject& other) {
    return worldScaleToLocalScale(object, getParentScale(other));
}

void centeringDisplayGroup(Group& group) {
    const Vec2 center = group.contentToLocal(getWorldPos(group));
    for (const auto& child : group.childList()) {
        // An empty group shows nothing, so it keeps its position while its siblings shift.
        const bool isEmptyGroup = child->asGroup() && child->asGroup()->numChildren() == 0;
        if (!isEmptyGroup) child->translate(-center);
    }
}

void resetGroupCenter(Group& group) {
    // The centre is worked out before the call shifts the children. For a group at x = 100 whose
    // only child is centred at 40, it is 140: the child goes to 0 and the group to 140, so the
    // picture stands still.
    centeringTranslateTo(group, inParentOf(group, getWorldPos(group)));
}

void centeringTranslateBy(Group& group, Vec2 offset) {
    resetGroupCenter(group);
    group.translate(offset);
}

void centeringTranslateTo(Group& group, Vec2 position) {
    centeringDisplayGroup(group);
    group.setPosition(position);
}

void changeParent(DisplayObject& object, Group& parent) {
    // The qualified name picks the function of the outer namespace, not this one. After it, the
    // object's position, scale and rotation are taken as values on screen, and the lines below
    // convert them to the parent's terms: under a parent scaled by 2 and turned by 30, the scale
    // is halved and the object turned by -30.
    tolvo::changeParent(object, parent);
    const Vec2 outer = getWorldScale(parent);
    object.setPosition(parent.contentToLocal(object.position()));
    object.setScale({object.xScale() / outer.x, object.yScale() / outer.y});
    object.rotate(-getWorldRotation(parent));
}

}  // namespace tolvo::display
