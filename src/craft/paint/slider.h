#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"

namespace tolvo::craft {

/// A knob that slides up and down a track. Its value runs from 0 with the knob at the top to 1 at the bottom.
class VerticalSlider : public Group {
public:
    using Callback = std::function<void(const TouchEvent&)>;

    struct Options {
        /// The knob's picture and the track's.
        std::string top;
        std::string bottom;
        Callback onPress;
        Callback onMove;
        Callback onRelease;
    };

    explicit VerticalSlider(Options options);

    double value = 0;
    Callback onPress;
    Callback onMove;
    Callback onRelease;

    /// Puts the knob where a drag would give `v`, and tells no one.
    void setSliderValue(double v);
    /// How far the knob can move: the track's height less the knob's, and none for a knob as high as the track. A
    /// knob that cannot move keeps its value.
    double travel() const { return travel_; }
    Group& knob() const { return *knob_; }

private:
    bool onKnobTouch(const TouchEvent& event);

    Handle<Group> knob_;
    double travel_ = 0;
    /// From the finger to the knob, in the slider's space, while a finger holds the knob.
    double grip_ = 0;
};

}  // namespace tolvo::craft
