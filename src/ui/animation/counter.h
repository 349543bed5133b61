#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "foundation/registries/timer_manager.h"

namespace tolvo::ui {

/// Fires on every `step`-th run. With an upper bound, each later period is drawn from `step` up to that.
class CircularCounter {
public:
    explicit CircularCounter(int step, std::optional<int> rangeMax = {});

    /// Counts one, and answers whether it fires.
    bool run();
    /// As just after the first run of a period.
    void reset() { count_ = 1; }
    /// Makes the next run fire.
    void trigger() { count_ = step_ - 1; }
    /// Without a count, half way through the period.
    void setStartingPoint(std::optional<int> count = {}) { count_ = count.value_or(step_ / 2); }
    /// Lowers the upper bound, if there is one. It stays from 2 to 100 above the shortest period.
    void speedUp(int by = 1);

private:
    int count_ = 0;
    int step_;
    int rangeMin_;
    std::optional<int> rangeMax_;
};

/// Goes round a list, from a random place in it.
template <typename T>
class RandomStartCounter {
public:
    explicit RandomStartCounter(std::vector<T> list) : list_(std::move(list)) {
        require(!list_.empty(), "a counter needs something to count");
        next_ = rng().integer(0, static_cast<int>(list_.size()) - 1);
    }

    /// Gives an element, and moves on to the next.
    const T& getCurrent() { return list_[std::exchange(next_, (next_ + 1) % list_.size())]; }

private:
    std::vector<T> list_;
    std::size_t next_ = 0;
};

/// A keeper of timers for the craft and the developer screens: the timers that a screen or a step starts, kept so
/// that it can pause, resume or cancel one, or all. A cancelled timer counts as run out, so `clear` leaves the
/// keeper empty. The timers end with the keeper, and the keeper with the owner it was made for.
class TimerHelper : public TimerManager {
public:
    using TimerManager::TimerManager;

    /// Starts a timer of `iterations` firings (`kForever` for no end), `delay` ms apart, and keeps it.
    Timer performWithDelay(double delay, Timers::Tick listener, int iterations = 1);
    Timer performWithDelay(double delay, Callback listener, int iterations = 1);

    /// Each does nothing to a timer that has run out.
    void pause(const Timer& timer) const { timer.pause(); }
    void resume(const Timer& timer) const { timer.resume(); }
    /// Cancels the timer and forgets it, when this keeper holds it.
    void remove(const Timer& timer) { forget(timer); }
    /// Calls `visit` with each kept timer that has not run out, and forgets the others. Without a function it
    /// logs the mistake and visits nothing.
    void todo(const std::function<void(const Timer&)>& visit);
    /// Cancels every kept timer and forgets them.
    void clear() { cancelAll(); }
    /// The kept timers that have not run out.
    int size() const { return activeCount(); }
};

/// A keeper that ends with `owner`.
Owned<TimerHelper> createTimerHelper(const Lifetime& owner);

}  // namespace tolvo::ui
