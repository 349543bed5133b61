#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/input/touches.h"

namespace tolvo::monkey {

/// What one finger does from landing to lifting, as its place in each frame.
class Stroke {
public:
    explicit Stroke(Vec2 start) : path_{start} {}

    Stroke& moveTo(Vec2 place, int frames);
    /// No finger rests quite still.
    Stroke& hold(int frames);
    /// The system takes the finger away in place of its lift.
    Stroke& cancelled();

private:
    friend class Hand;

    std::deque<Vec2> path_;
    TouchPhase end_ = TouchPhase::Ended;
};

/// Five fingers, each of which follows its own stroke.
class Hand {
public:
    /// The finger lands at once. Nothing happens when all five are busy.
    void begin(Stroke stroke);
    /// Queues each busy finger's next event.
    void advance();

    bool isIdle() const;
    long strokes() const { return strokes_; }
    long events() const { return events_; }

private:
    void send(PointerId finger, TouchPhase phase, Vec2 place);

    std::array<std::optional<Stroke>, 5> fingers_;
    long strokes_ = 0;
    long events_ = 0;
};

}  // namespace tolvo::monkey
