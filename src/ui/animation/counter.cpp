/*
 * Counts runs round a period, which is redrawn at each firing when there is an upper bound, and
 * starts timers and visits them for their keeper.
 */
#include "ui/animation/counter.h"

#include <algorithm>

#include "foundation/log/logger.h"

namespace tolvo::ui {
namespace {

constexpr int kMinSpread = 2;
constexpr int kMaxSpread = 100;

}  // namespace

CircularCounter::CircularCounter(int step, std::optional<int> rangeMax)
    : step_(step), rangeMin_(step), rangeMax_(rangeMax) {
    require(step > 0 && rangeMax.value_or(step) >= step, "a counter needs a step from 1 up to its upper bound");
}

bool CircularCounter::run() {
    // With a step of 3 the count goes 1, 2, 0 and fires at 0, which is why `trigger` sets it to 2.
    count_ = (count_ + 1) % step_;
    if (count_ != 0) return false;
    if (rangeMax_) step_ = rng().integer(rangeMin_, *rangeMax_);
    return true;
}

void CircularCounter::speedUp(int by) {
    // For a shortest period of 5, an upper bound of 20 becomes 19, and it stops falling at 7.
    if (rangeMax_) rangeMax_ = std::clamp(*rangeMax_ - by, rangeMin_ + kMinSpread, rangeMin_ + kMaxSpread);
}

Timer TimerHelper::performWithDelay(double delay, Timers::Tick listener, int iterations) {
    return setInterval(delay, std::move(listener), iterations);
}

Timer TimerHelper::performWithDelay(double delay, Callback listener, int iterations) {
    return setInterval(delay, std::move(listener), iterations);
}

void TimerHelper::todo(const std::function<void(const Timer&)>& visit) {
    forgetRunOut();
    if (!visit) return Log().info("error: record:todo() func not a func");
    TimerManager::todo(visit);
}

Owned<TimerHelper> createTimerHelper(const Lifetime& owner) {
    return makeOwned<TimerHelper>(owner);
}

}  // namespace tolvo::ui
