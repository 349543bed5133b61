#pragma once

#include <functional>

#include "engine/time/tweens.h"
#include "ui/controls/control.h"

namespace tolvo::ui {

struct SteerEvent : TouchEvent {
    /// 1 for right, -1 for left, 0 for straight on.
    int direction = 0;
    /// The turn as a share of the left limit, signed as `direction`; 0 near the middle.
    double value = 0;
};

struct SteerParams {
    /// What takes the touches, and whose origin is the pivot; without them, the target.
    Handle<DisplayObject> touchRegion;
    Handle<DisplayObject> base;
    /// The wheel stops 70 degrees to either side of this.
    double initAngle = 0;
    std::function<void(const SteerEvent&)> onControl;
};

/// A steering wheel, which springs back when it is let go. Each move reports where the wheel stood before it.
class Steer : public Control {
public:
    using Params = SteerParams;

    /// Throws when the left limit is 0, which leaves no range to measure by.
    Steer(DisplayObject& target, Params params);

    Event<const SteerEvent&> onControl;

    void disable() override;

private:
    bool onGrab(const TouchEvent& event) override;
    void onMove(const TouchEvent& event) override;
    void onLift(const TouchEvent& event) override;

    Handle<DisplayObject> base_;
    double leftAngle_;
    double rightAngle_;
    double prevAngle_ = 0;
    Transition springBack_;
};

}  // namespace tolvo::ui
