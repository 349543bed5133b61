#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace tolvo {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameMs = 1000.0 / kFramesPerSecond;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// The game's time. It moves by exactly one frame a step, whatever the wall clock does.
class Clock : public Service<Clock> {
public:
    /// Once a step, after input, timers, tweens, physics and the sprites' animation.
    Event<> enterFrame;

    std::int64_t frame() const { return frame_; }
    /// Milliseconds since the start.
    double now() const { return static_cast<double>(frame_) * 1000 / kFramesPerSecond; }
    /// Whether `time` has come, allowing for the rounding in a sum of frames.
    bool hasReached(double time) const { return now() + kRoundingMs >= time; }

    void advance() { ++frame_; }

private:
    static constexpr double kRoundingMs = 1e-3;

    std::int64_t frame_ = 0;
};

inline Clock& gameClock() {
    return Clock::get();
}

}  // namespace tolvo
