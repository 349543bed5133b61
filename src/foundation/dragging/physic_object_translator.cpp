/*
 * Moves a body by setting the target and force of a touch joint, which is made with the translator
 * and removed with it.
 */
#include "foundation/dragging/physic_object_translator.h"

#include "engine/physics/body.h"

namespace tolvo {

PhysicObjectTranslator::PhysicObjectTranslator(DisplayObject& object, const TranslatorOptions& options)
    : object_(object) {
    Body* body = bodyOf(object);
    require(body != nullptr, "only an object with a body can be pulled");
    touchJoint_ =
        addTouchJoint(*body, {.anchor = options.anchor.value_or(object.position()), .maxForce = options.maxForce});
}

void PhysicObjectTranslator::pullTo(Vec2 target) const {
    if (touchJoint_) touchJoint_->setTarget(target);
}

void PhysicObjectTranslator::translate(Vec2 offset) const {
    // The offset counts from where the object is now: two calls with (5, 0) while it still stands
    // at (10, 0) both aim at (15, 0).
    if (object_) pullTo(object_->position() + offset);
}

void PhysicObjectTranslator::removeSelf() {
    removeJoint(touchJoint_);
    object_.reset();
}

void PhysicObjectTranslator::setMaxForce(double newtons) const {
    if (touchJoint_) touchJoint_->setMaxForce(newtons);
}

}  // namespace tolvo
