/*
 * Carries what display objects have in common: turn, opacity, bounds, touch, mask, effect, order
 * among siblings and removal. Positions on screen come from multiplying transforms up the chain of
 * parents. Removal goes over the tree twice: first the hooks run while the tree still stands, then
 * each object is finalized and its children are taken from it.
 */
#include "engine/display/display_object.h"

#include <algorithm>

#include "engine/display/group.h"
#include "engine/display/mask.h"
#include "engine/render/graphics.h"
#include "engine/render/library.h"

namespace tolvo {

void DisplayObject::setRotation(double degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    axis_ = unitAt(degrees);
}

void DisplayObject::setAlpha(double alpha) {
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

Bounds DisplayObject::localBounds() const {
    const Size box = size();
    // The anchor is a fraction of the box: at (0, 0) a box of 100 by 40 has its centre at (50,
    // 20), and at (0.5, 0.5) on the origin.
    return Bounds::around({(0.5 - anchor_.x) * box.width, (0.5 - anchor_.y) * box.height}, box);
}

Bounds DisplayObject::contentBounds() const {
    const Matrix toScreen = worldTransform();
    const Bounds bounds = boundsIn(toScreen);
    // An object without bounds still has a place, so it gets an empty box at its origin on screen.
    return bounds.isNone() ? Bounds::around(toScreen.apply(Vec2{}), {}) : bounds;
}

Matrix DisplayObject::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

bool DisplayObject::isTouchedAt(Vec2 local) const {
    return covers(local) && (!mask_ || mask_->shows(local));
}

Mask& DisplayObject::setMask(Mask mask) {
    mask_ = std::make_shared<Mask>(std::move(mask));
    return *mask_;
}

Effect& DisplayObject::setEffect(std::string_view fullName) {
    effect_ = std::make_unique<Effect>(graphics().library().effect(fullName));
    return *effect_;
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_) parent_->insert(0, *this);
}

void DisplayObject::removeSelf() {
    if (isRemoved_) return;
    // One event, so that work put off until after it never sees a half-removed tree.
    guarded([this] {
        runRemovalHooks();
        // Takes over the parent's ownership until the block ends; otherwise the object could be
        // destroyed while `finalizeTree` still runs on it.
        const Owned<DisplayObject> self = parent_ ? parent_->release(*this) : nullptr;
        finalizeTree();
    });
}

void DisplayObject::runRemovalHooks() {
    // Set before any hook runs, so that a hook which removes this object again returns at once.
    isRemoved_ = true;
    guarded([this] { beforeRemove(); });
    removing.emit();
    if (const Group* group = asGroup()) {
        // A hook may remove a sibling or move it to safety.
        for (DisplayObject* child : group->children()) {
            if (child->parent_ == group && !child->isRemoved_) child->runRemovalHooks();
        }
    }
}

void DisplayObject::finalizeTree() {
    if (!isAlive()) return;
    // Reached by a child that was added after the first pass had gone by: its hooks still run
    // before it is finalized.
    if (!isRemoved_) runRemovalHooks();
    finalize.emit();
    end();
    if (Group* group = asGroup()) {
        // The count is read anew each time, so children that a listener adds or removes meanwhile
        // are taken into account.
        while (group->numChildren() > 0) {
            const Owned<DisplayObject> child = group->release(group->child(group->numChildren() - 1));
            child->finalizeTree();
        }
    }
}

void removeObject(const Handle<DisplayObject>& object) {
    if (object) object->removeSelf();
}

}  // namespace tolvo
