/*
 * Starts timers through the engine and keeps a handle to each in one list, which the calls that
 * pause, resume, cancel or count them go through. The interval forms pass their arguments on until
 * they reach the one with a subject and a tick, where the tick is wrapped to respect the
 * registry's lifetime too. Finished timers are dropped whenever another is added, so the list does
 * not grow with every timer ever started.
 */
#include "foundation/registries/timer_manager.h"

#include <algorithm>

#include "foundation/log/logger.h"

namespace tolvo {

TimerManager::~TimerManager() {
    std::ranges::for_each(timers_, &Timer::cancel);
}

Timer TimerManager::setTimeout(const Lifetime& subject, double ms, Callback callback) {
    return setInterval(subject, ms, std::move(callback), 1);
}

Timer TimerManager::setInterval(double ms, Callback callback, int count) {
    return setInterval(*this, ms, std::move(callback), count);
}

Timer TimerManager::setInterval(double ms, Timers::Tick tick, int count) {
    return setInterval(*this, ms, std::move(tick), count);
}

Timer TimerManager::setInterval(const Lifetime& subject, double ms, Callback callback, int count) {
    // An empty callback is allowed and does nothing. The lambda takes an event, so the call below
    // picks the tick overload and not this one again.
    const auto tick = [callback = std::move(callback)](const TimerEvent&) {
        if (callback) callback();
    };
    return setInterval(subject, ms, tick, count);
}

namespace {

// The subject may outlive the registry, so the registry's lifetime is captured and tested at each
// tick. The first tick after its end cancels the timer without running the wrapped one.
Timers::Tick whileAlive(const Lifetime& registry, Timers::Tick tick) {
    return [registry, tick = std::move(tick)](const TimerEvent& event) {
        if (!registry.isAlive()) return event.timer.cancel();
        tick(event);
    };
}

}  // namespace

Timer TimerManager::setInterval(const Lifetime& subject, double ms, Timers::Tick tick, int count) {
    return add(timers().every(subject, ms, whileAlive(lifetime(), std::move(tick)), count));
}

Timer TimerManager::setTicks(const Lifetime& subject, double ms, Timers::Tick tick, int count) {
    return add(timers().ticks(subject, ms, whileAlive(lifetime(), std::move(tick)), count));
}

Timer TimerManager::add(const Timer& timer) {
    forgetRunOut();
    return timers_.emplace_back(timer);
}

void TimerManager::forget(const Timer& timer) {
    if (std::erase(timers_, timer) > 0) timer.cancel();
}

void TimerManager::forgetRunOut() {
    std::erase_if(timers_, [](const Timer& kept) { return !kept.isActive(); });
}

void TimerManager::todo(const std::function<void(const Timer&)>& visit) const {
    // Goes over a copy, since a visit may add or forget timers and so invalidate iterators into
    // the list. Activity is tested just before each visit, which skips a timer that an earlier
    // visit cancelled.
    for (const Timer& timer : std::vector(timers_)) {
        if (timer.isActive()) visit(timer);
    }
}

// With 500 ms and a predicate that holds from 1200 ms on, the action runs at the third check, at
// 1500 ms. Both functions must be set, as calling an empty one throws.
Timer TimerManager::peroidCheck(double ms, std::function<bool()> predicate, Callback action) {
    return setInterval(ms, [predicate = std::move(predicate), action = std::move(action)](const TimerEvent& event) {
        if (!predicate()) return;
        // Cancelled first, so that the check is already over when the action runs.
        event.timer.cancel();
        action();
    });
}

void TimerManager::pauseAll() {
    std::ranges::for_each(timers_, &Timer::pause);
}

void TimerManager::resumeAll() {
    std::ranges::for_each(timers_, &Timer::resume);
}

void TimerManager::cancelAll() {
    // An owner may be cancelling because the game is shutting down.
    if (GlobalLogger::find()) debugLine("cancell all timer");
    // The list is emptied before the first cancel, so a timer added while cancelling goes into the
    // new list and does not disturb this loop.
    std::ranges::for_each(std::exchange(timers_, {}), &Timer::cancel);
}

int TimerManager::activeCount() const {
    return static_cast<int>(std::ranges::count_if(timers_, &Timer::isActive));
}

}  // namespace tolvo
