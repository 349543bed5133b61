#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/display/group.h"

namespace tolvo::workshop {

class Slider;
using SliderHandler = std::function<void(Slider&)>;

struct SliderParams {
    /// The pictures of the knob and of the track.
    std::string top;
    std::string bottom;
    bool isHorizontal = false;
    SliderHandler onPress;
    SliderHandler onMove;
    SliderHandler onRelease;
};

/// A knob on a track, centred on its origin.
class Slider : public Group {
public:
    explicit Slider(SliderParams params);

    /// From 0, at the left or the top, to 1.
    double value() const { return value_; }
    /// Moves the knob and calls `onMove`.
    void setSliderValue(double value);

    /// The names are "press", "move" and "release"; both throw for any other.
    void registerEvent(std::string_view eventName, SliderHandler handler);
    void triggerEvent(std::string_view eventName) { notify(handlerOf(eventName)); }

private:
    SliderHandler& handlerOf(std::string_view eventName);
    void notify(const SliderHandler& handler);
    void onKnobTouch(const TouchEvent& event);

    SliderParams params_;
    Vec2 axis_;
    Handle<Group> knob_;
    double travel_ = 0;
    double value_ = 0;
    /// From the knob to the finger that holds it, along the axis.
    double grabOffset_ = 0;
};

}  // namespace tolvo::workshop
