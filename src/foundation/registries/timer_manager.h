#pragma once

#include <functional>
#include <vector>

#include "engine/time/timers.h"

namespace tolvo {

/// The timers of one owner, so that it can pause or cancel them together. Keep it as a member, made with its
/// owner: `TimerManager timerMgr{*this};`.
///
/// Where a callback uses an object that can end before the registry, pass that object as `subject`: the timer
/// then ends with whichever goes first.
class TimerManager : public Owner {
public:
    using Owner::Owner;
    ~TimerManager() override;

    Timer setTimeout(double ms, Callback callback) { return setTimeout(*this, ms, std::move(callback)); }
    Timer setTimeout(const Lifetime& subject, double ms, Callback callback);
    Timer setInterval(double ms, Callback callback, int count = kForever);
    Timer setInterval(double ms, Timers::Tick tick, int count = kForever);
    Timer setInterval(const Lifetime& subject, double ms, Callback callback, int count = kForever);
    Timer setInterval(const Lifetime& subject, double ms, Timers::Tick tick, int count = kForever);
    /// A motion or a count in ticks shorter than a frame, which catches up with the time that has passed: see
    /// `Timers::ticks`.
    Timer setTicks(const Lifetime& subject, double ms, Timers::Tick tick, int count = kForever);
    /// Asks `predicate` every `ms` until it holds, and then runs `action` once.
    Timer peroidCheck(double ms, std::function<bool()> predicate, Callback action);
    /// Takes in a timer that was started elsewhere.
    Timer add(const Timer& timer);
    /// Calls `visit` with each timer that has not run out.
    void todo(const std::function<void(const Timer&)>& visit) const;

    void clearTimer(const Timer& timer) { timer.cancel(); }
    /// Pauses the timers that run now; one started afterwards runs.
    void pauseAll();
    void resumeAll();
    void cancelAll();

    int activeCount() const;

protected:
    /// Cancels a timer of this registry and lets it go; one that is not kept here is left alone.
    void forget(const Timer& timer);
    /// Lets go of the timers that have run out.
    void forgetRunOut();

private:
    std::vector<Timer> timers_;
};

}  // namespace tolvo
