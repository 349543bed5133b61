#pragma once

#include "engine/physics/joints.h"
#include "track/script/level_action.h"

namespace tolvo::track {

/// An action that hangs its target on a hidden, fixed anchor. It does nothing for a target without a body.
class JointAction : public LevelAction {
public:
    using LevelAction::LevelAction;

    bool holds(const DisplayObject& object) const { return joint_ && target() == &object; }
    /// Removes the anchor and the joint for good.
    void removeSelf() { removeObject(anchor_); }

protected:
    /// Makes the joint with `addAnchor`.
    virtual MotorJoint& join(DisplayObject& object, Body& body) = 0;
    /// At each execution, for as long as the joint lasts.
    virtual void setOff() = 0;

    Body& addAnchor(Vec2 position);
    MotorJoint& addPivot(Body& body, Vec2 position);
    /// Throws when there is none. Let it own whatever must end with it.
    MotorJoint& joint() const { return *joint_; }
    void after(double ms, Callback callback) const;
    /// The target is let go at the next frame.
    void makeDynamic() const;

private:
    void init() final;
    void start() final;

    Handle<DisplayObject> anchor_;
    Handle<MotorJoint> joint_;
};

}  // namespace tolvo::track
