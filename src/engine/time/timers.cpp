/*
 * Keeps timers as shared records that the service owns and the handles only watch. Each update
 * picks the records that are due, fires them in order of time and then drops those whose owner has
 * ended. Clearing the owner is how a timer is stopped, both by a cancel and by its last firing, so
 * a record stays in place while its own tick runs.
 */
#include "engine/time/timers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/error.h"
#include "engine/time/clock.h"

namespace tolvo {
namespace {

/// A period written as 16.667 means one frame, and must not drift into skipping one.
double periodFor(double ms) {
    constexpr double kToleranceMs = 0.01;
    return std::abs(ms - kFrameMs) < kToleranceMs ? kFrameMs : std::max(0.0, ms);
}

}  // namespace

struct Timer::State {
    Lifetime owner;
    Timers::Tick tick;
    double period = 0;
    double due = 0;
    // A count below 1 is never met, as `fired` is 1 at the first firing, so kForever runs on.
    int count = 0;
    int fired = 0;
    std::optional<double> pausedAt;
    /// Fires for each period passed, not once a frame.
    bool catchesUp = false;

    bool isDue() const { return !pausedAt && gameClock().hasReached(due) && owner.isAlive(); }
};

bool Timer::isActive() const {
    const auto state = state_.lock();
    return state && state->owner.isAlive();
}

bool Timer::isPaused() const {
    return isActive() && state_.lock()->pausedAt;
}

void Timer::cancel() const {
    if (const auto state = state_.lock()) state->owner = {};
}

void Timer::pause() const {
    if (isActive() && !isPaused()) state_.lock()->pausedAt = gameClock().now();
}

// Moves the due time on by the length of the pause: due at 150, paused at 100 and resumed at 400,
// it is due at 450.
void Timer::resume() const {
    if (!isPaused()) return;
    const auto state = state_.lock();
    state->due += gameClock().now() - std::exchange(state->pausedAt, std::nullopt).value_or(0);
}

Timer Timers::after(Lifetime owner, double ms, Callback callback) {
    return every(std::move(owner), ms, std::move(callback), 1);
}

Timer Timers::every(Lifetime owner, double ms, Callback callback, int count) {
    const auto tick = [callback = std::move(callback)](const TimerEvent&) {
        if (callback) callback();
    };
    return every(std::move(owner), ms, tick, count);
}

Timer Timers::every(Lifetime owner, double ms, Tick tick, int count) {
    return add(std::move(owner), ms, std::move(tick), count, false);
}

Timer Timers::ticks(Lifetime owner, double ms, Tick tick, int count) {
    // With a period of 0 the due time would stand still and the loop in `fire` would not end.
    require(ms > 0, "a tick of {} ms never ends", ms);
    return add(std::move(owner), ms, std::move(tick), count, true);
}

Timer Timers::add(Lifetime owner, double ms, Tick tick, int count, bool catchesUp) {
    const double period = periodFor(ms);
    Timer timer;
    timer.state_ = timers_.emplace_back(std::make_shared<Timer::State>(Timer::State{
        .owner = std::move(owner),
        .tick = std::move(tick),
        .period = period,
        .due = gameClock().now() + period,
        .count = count,
        .catchesUp = catchesUp,
    }));
    return timer;
}

int Timers::activeCount() const {
    return static_cast<int>(std::ranges::count_if(timers_, [](const auto& state) { return state->owner.isAlive(); }));
}

void Timers::update() {
    // A list of its own, since a tick may add timers and so move the storage of `timers_`. Those
    // added wait for the next update.
    std::vector<std::shared_ptr<Timer::State>> due;
    std::ranges::copy_if(timers_, std::back_inserter(due), &Timer::State::isDue);
    // Stable, so timers due at the same time fire in the order they were added.
    std::ranges::stable_sort(due, {}, &Timer::State::due);
    for (const auto& state : due) {
        // Asked again because an earlier tick may have cancelled or paused this one, or ended its
        // owner.
        if (state->isDue()) fire(state);
    }
    std::erase_if(timers_, [](const auto& state) { return !state->owner.isAlive(); });
}

void Timers::fire(const std::shared_ptr<Timer::State>& state) {
    do {
        TimerEvent event{.count = ++state->fired};
        event.timer.state_ = state;
        // Set before the tick, so that a pause or resume inside it works on the next due time.
        // With a period of 5, due at 105 and now at 116.67, a timer that catches up fires for 105,
        // 110 and 115; another fires once and is due again at 116.67.
        state->due =
            state->catchesUp ? state->due + state->period : std::max(state->due + state->period, gameClock().now());
        // Before the tick, so that the handle already reads as inactive in the last one; it also
        // ends the loop below.
        if (state->fired == state->count) state->owner = {};
        guarded([&] { state->tick(event); });
    } while (state->catchesUp && state->isDue());
}

}  // namespace tolvo
