/*
 * Holds up a change by polling the completed flag, and only then cleans up and reports the state
 * as left.
 */
#include "figures/state/async_state.h"

namespace tolvo::figures {

void AsyncState::removeSelf() {
    poll_.cancel();
    BaseState::removeSelf();
}

void AsyncState::doEnter(const StateEvent& event) {
    // Cleared before `enter` runs, so that `enter` may itself call `ok` or allow an interruption.
    isCompleted_ = false;
    isInterruptable_ = false;
    BaseState::doEnter(event);
}

void AsyncState::doLeave(const StateEvent& event, const Callback& done) {
    constexpr double kPollMs = 1;
    poll_.cancel();
    // Before `leave`, which may remove the state.
    poll_ = timers().every(*this, kPollMs, [this, done] {
        if (!isCompleted_) return;
        logger.debug("leave");
        removeSelf();
        done();
    });
    leave(event);
}

}  // namespace tolvo::figures
