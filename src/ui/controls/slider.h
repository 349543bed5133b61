#pragma once

#include <functional>
#include <optional>

#include "engine/time/tweens.h"
#include "ui/controls/control.h"
#include "ui/views/scroll_motion.h"

namespace tolvo::ui {

struct SliderEvent : TouchEvent {
    /// From 0 at the left or top end to 1 at the other.
    double value = 0;
    /// Of the knob's last move: units along the slider, and milliseconds.
    double deltaDistance = 0;
    double deltaTime = 0;
    /// The step, from 0. Only from a SliderStick.
    int level = 0;
};

using SliderCallback = std::function<void(const SliderEvent&)>;

struct SliderParams {
    /// Where the knob's position may lie. One without width makes the slider vertical. Required.
    std::optional<Bounds> region;
    SliderCallback onControl;
};

/// Makes its target the knob of a slider.
class Slider : public Control {
public:
    using Params = SliderParams;

    /// Throws without a region, and for one that leaves the knob no way to go.
    Slider(DisplayObject& target, Params params);

    Event<const SliderEvent&> onControl;

    /// Also drops the listeners of `onControl`.
    void disable() override;

protected:
    virtual void report(SliderEvent event) { onControl.emit(event); }

    Axis dir() const { return region_.xMin == region_.xMax ? Axis::Vertical : Axis::Horizontal; }
    /// Where along its way the knob stands at that value.
    double placeOf(double value) const { return along(dir(), region_.at(Vec2{value, value})); }

    bool onGrab(const TouchEvent& event) override;

private:
    void onMove(const TouchEvent& event) override;

    Bounds region_;
    Vec2 lastPoint_;
    double prevTime_ = 0;
};

struct SliderStickParams {
    std::optional<Bounds> region;
    /// The number of steps from one end to the other.
    int level = 0;
    SliderCallback onControl;
};

/// A slider that reports only a change of step, and whose knob snaps to its step when it is let go.
class SliderStick : public Slider {
public:
    using Params = SliderStickParams;

    /// Also throws for fewer than one step.
    SliderStick(DisplayObject& target, Params params);

    int currentLevel() const { return currentLevel_; }

    void disable() override;

private:
    bool onGrab(const TouchEvent& event) override;
    void report(SliderEvent event) override;
    void onLift(const TouchEvent& event) override;
    double stepValue() const { return static_cast<double>(currentLevel_) / maxLevel_; }

    int maxLevel_;
    int currentLevel_ = 0;
    Transition snap_;
};

}  // namespace tolvo::ui
