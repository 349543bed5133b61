/*
 * Keeps one translator in pulls_ for each finger that pulls a body, and sends it the finger's
 * moves. A Began is announced before its translator is made, while an end erases the translator
 * before it is announced. cancel goes through touch as well, so listeners hear of the fingers that
 * it ends.
 */
#include "foundation/dragging/physic_mtouch_dragger.h"

#include "engine/display/group.h"
#include "engine/physics/body.h"
#include "foundation/helpers/display_tree.h"

namespace tolvo {

void PhysicMTouchDragger::cancel() {
    // touch erases the entry it is called for, so the loop comes to an end. The first entry is
    // looked up afresh each time, since listeners may change the map.
    while (!pulls_.empty()) {
        const auto& [finger, pull] = *pulls_.begin();
        touch({.phase = TouchPhase::Cancelled, .id = finger, .target = pull->getObject()});
    }
}

void PhysicMTouchDragger::removeObject(DisplayObject& object) {
    cancel();
    Dragger::removeObject(object);
}

void PhysicMTouchDragger::removeListener(Connection listener) {
    Dragger::removeListener(listener);
    isStopped_ = true;
    pulls_.clear();
}

void PhysicMTouchDragger::removeSelf() {
    cancel();
    Dragger::removeSelf();
}

Owned<MToucher> PhysicMTouchDragger::newTracker(DisplayObject& object, TouchListener listener) const {
    return makeOwned<PhysicMToucher>(object, std::move(listener));
}

void PhysicMTouchDragger::touch(const TouchEvent& event) {
    if (isStopped_) return;
    if (event.phase == TouchPhase::Began) return beginPull(event);
    const auto pull = pulls_.find(event.id);
    if (pull == pulls_.end()) return;
    if (event.isOver()) {
        pulls_.erase(pull);
    } else if (const DisplayObject* object = event.target) {
        pull->second->pullTo(unscaled(event.position - getOffsetFromParent(*object->parent()), *object));
    }
    announce(event);
}

void PhysicMTouchDragger::beginPull(const TouchEvent& event) {
    // The handle turns null if a listener destroys the object, where the event's plain pointer
    // would dangle.
    const Handle<DisplayObject> object = event.target;
    announce(event);
    // A listener may have taken away the object, its body or its place in the dragger.
    if (isStopped_ || !object || !bodyOf(*object) || mdrag_id(*object).empty()) return;
    pulls_[event.id] = makeOwned<PhysicObjectTranslator>(*object, TranslatorOptions{.maxForce = force_});
}

}  // namespace tolvo
