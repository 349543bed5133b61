#pragma once

#include "engine/core/geometry.h"

namespace tolvo {

class DisplayObject;

/// Each real touch gets a fresh id above 0. An event made by the game carries a finger's id or kNoFinger.
using TouchId = int;
inline constexpr TouchId kNoFinger = 0;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    TouchId id = kNoFinger;
    /// Where the finger is and where it went down, in canvas units.
    Vec2 position;
    Vec2 start;
    /// When the game saw it, in milliseconds: the clock's time and the time that the game gave up when it could not
    /// keep up. Two events of a finger are as far apart as the hand's moves were, to within a picture.
    double time = 0;
    /// The object whose listener hears the event; null for a global listener. Not to be kept.
    DisplayObject* target = nullptr;
    /// It waited for the game through a stall, longer than the game catches up: the hand may have done it up to this
    /// long before `time`.
    double lateMs = 0;

    bool isFinger() const { return id > kNoFinger; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A finger that lifted close to where it went down. It follows the touch's own Ended event.
struct TapEvent {
    Vec2 position;
    /// 2 for the second tap of a double tap, and so on.
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

}  // namespace tolvo
