/*
 * Runs a state's hooks in a fixed order and sees that each stay in it is cleaned up only once.
 */
#include "figures/state/base_state.h"

namespace tolvo::figures {

BaseState::BaseState(std::string name, StateParams params)
    : name(std::move(name)), params(std::move(params)), logger({.name = "state-" + this->name}) {}

void BaseState::removeSelf() {
    if (!std::exchange(isDestroyed_, true)) onDestroy();
}

void BaseState::doEnter(const StateEvent& event) {
    logger.debug("enter");
    isDestroyed_ = false;
    enter(event);
}

void BaseState::doLeave(const StateEvent& event, const Callback& done) {
    logger.debug("leave");
    leave(event);
    // Cleans up before `done`, which lets the machine enter the next state.
    removeSelf();
    done();
}

}  // namespace tolvo::figures
