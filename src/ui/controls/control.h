#pragma once

#include "ui/components/component.h"
#include "ui/components/finger_hold.h"

namespace tolvo::ui {

/// A component that one finger works, wherever that finger goes. A new finger takes over.
class Control : public Component {
public:
    void enable() override;
    /// Gives its finger up, without a lift.
    void disable() override;

    bool isFocused() const { return hold_.isHeld(); }

protected:
    /// It listens on `touchRegion`, or without one on the target.
    explicit Control(DisplayObject& target, const Handle<DisplayObject>& touchRegion = {});

    /// Answers whether the touch is kept from what lies beneath.
    virtual bool onGrab(const TouchEvent& event) = 0;
    virtual void onMove(const TouchEvent& event) = 0;
    /// Ended, or Cancelled; so too when something else took the finger.
    virtual void onLift(const TouchEvent&) {}

    /// A finger's move on screen, in the space of the target's position.
    Vec2 localMove(Vec2 from, Vec2 to) const;

private:
    bool touch(const TouchEvent& event);
    void letGo();

    Handle<DisplayObject> touchRegion_;
    Connection listener_;
    FingerHold hold_;
};

}  // namespace tolvo::ui
