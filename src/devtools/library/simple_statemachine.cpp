/*
 * Builds a running state machine from a list of rules and a table of named callbacks. `create`
 * collects the distinct target states, registers a `SimpleState` for each with the callbacks found
 * under its name, then adds the rules and starts the machine last.
 */
#include "devtools/library/simple_statemachine.h"

#include <algorithm>

namespace tolvo::devtools::simple_statemachine {

namespace {

class SimpleState : public figures::BaseState {
public:
    SimpleState(std::string name, std::function<void(BaseState&)> onEnter, std::function<void(BaseState&)> onLeave)
        : BaseState(std::move(name)), onEnter_(std::move(onEnter)), onLeave_(std::move(onLeave)) {}

protected:
    void enter(const figures::StateEvent&) override {
        if (onEnter_) onEnter_(*this);
    }
    void leave(const figures::StateEvent&) override {
        if (onLeave_) onLeave_(*this);
    }

private:
    std::function<void(BaseState&)> onEnter_;
    std::function<void(BaseState&)> onLeave_;
};

// A missing key gives an empty function, which `enter` and `leave` test for before they call it,
// so a state needs no handlers.
std::function<void(figures::BaseState&)> handlerOf(const Handlers& handlers, const std::string& key) {
    const auto found = handlers.find(key);
    return found == handlers.end() ? nullptr : found->second;
}

}  // namespace

Owned<figures::BaseStateMachine> create(const std::string& initial, const std::vector<figures::StateRule>& events,
                                        Handlers handlers) {
    auto machine = makeOwned<figures::BaseStateMachine>();
    std::vector<std::string> states;
    for (const figures::StateRule& event : events) {
        // Each target is kept once, in order of first appearance: rules leading to run, idle and
        // run again give run, idle.
        if (std::ranges::find(states, event.to) == states.end()) states.push_back(event.to);
    }
    for (const std::string& name : states) {
        // For a state named idle the keys looked up are "onEnter_idle" and "onLeave_idle".
        machine->registerStateObject(makeOwned<SimpleState>(name, handlerOf(handlers, "onEnter_" + name),
                                                            handlerOf(handlers, "onLeave_" + name)));
    }
    for (const figures::StateRule& event : events) machine->addEvent(event);
    machine->start(initial);
    return machine;
}

}  // namespace tolvo::devtools::simple_statemachine
