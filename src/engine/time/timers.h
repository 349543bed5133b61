#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace tolvo {

/// A repeat count that never runs out.
inline constexpr int kForever = -1;

/// A weak handle to a timer. Every operation is harmless on one that has run out or was never started, and
/// dropping the handle leaves the timer running.
class Timer {
public:
    Timer() = default;

    /// True until its last firing begins, it is cancelled or its owner ends. A paused timer is active.
    bool isActive() const;
    bool isPaused() const;
    void cancel() const;
    /// Keeps the time left. Pausing twice is pausing once, and so for `resume`.
    void pause() const;
    void resume() const;

    bool operator==(const Timer& other) const { return state_.lock() == other.state_.lock(); }

private:
    friend class Timers;
    struct State;

    std::weak_ptr<State> state_;
};

struct TimerEvent {
    Timer timer;
    /// 1 at the first firing.
    int count = 0;
};

/// Timers on the game's clock. Those due in one frame fire in the order of their due times, each at most
/// once, so any period up to a frame means every frame.
class Timers : public Service<Timers> {
public:
    using Tick = std::function<void(const TimerEvent&)>;

    Timer after(Lifetime owner, double ms, Callback callback);
    Timer every(Lifetime owner, double ms, Callback callback, int count = kForever);
    Timer every(Lifetime owner, double ms, Tick tick, int count = kForever);
    /// For a motion or a count that is written in ticks shorter than a frame: `tick` runs once for each period
    /// that has passed, several times in one frame where need be, so that both the distance and the time come
    /// out as written. A tick that cancels or pauses the timer is the last of its frame. `ms` must be positive.
    Timer ticks(Lifetime owner, double ms, Tick tick, int count = kForever);

    int activeCount() const;
    void update();

private:
    Timer add(Lifetime owner, double ms, Tick tick, int count, bool catchesUp);
    static void fire(const std::shared_ptr<Timer::State>& state);

    std::vector<std::shared_ptr<Timer::State>> timers_;
};

inline Timers& timers() {
    return Timers::get();
}

}  // namespace tolvo
