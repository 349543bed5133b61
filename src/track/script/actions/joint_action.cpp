/*
 * The shared life of actions that move their target through a joint. The joint is made once, at
 * init, and each start only sets it off while it still exists. Timers hang on the joint, so
 * removing it ends whatever was pending.
 */
#include "track/script/actions/joint_action.h"

#include "engine/display/display.h"
#include "engine/physics/physics.h"

namespace tolvo::track {

void JointAction::init() {
    Body* body = targetBody();
    if (!body) return;
    joint_ = join(*target(), *body);
    // Listed only once joined; physic_to_static looks here for the joint that holds its target.
    run().physicsJoints.emplace_back(this);
}

void JointAction::start() {
    if (joint_) setOff();
}

Body& JointAction::addAnchor(Vec2 position) {
    constexpr Size kAnchorSize{50, 50};
    // The car's parts are in this group too, so they never meet an anchor.
    constexpr CollisionFilter kAnchorFilter{.groupIndex = -1};

    anchor_ = run().keepForRun(display::newRect(*target()->parent(), position, kAnchorSize));
    anchor_->isVisible = false;
    return physics().addBody(*anchor_,
                             {.type = BodyType::Static, .fixtures = {{.isSensor = true, .filter = kAnchorFilter}}});
}

MotorJoint& JointAction::addPivot(Body& body, Vec2 position) {
    return addPivotJoint(addAnchor(position), body, {.anchor = position});
}

void JointAction::after(double ms, Callback callback) const {
    // joint() throws if the joint has gone, so call this only while it lasts.
    ctx().timerMgr.setTimeout(joint(), ms, std::move(callback));
}

void JointAction::makeDynamic() const {
    // If physic_to_static removes the joint before the timer fires, the body stays static.
    after(1, [this] { targetBody()->setType(BodyType::Dynamic); });
}

}  // namespace tolvo::track
