/*
 * Carries out a change of state in two halves. `fire` asks the state that bears the event's name,
 * marks the change as pending and lets the old state leave. `complete` records the new state,
 * enters it and tells the listeners, either at once or later, when the leaving state calls `done`.
 * `pending_` is the record of a change under way, and while it is set `doEvent` turns further
 * known events away.
 */
#include "figures/state/base_statemachine.h"

#include <algorithm>

namespace tolvo::figures {

void BaseStateMachine::registerStateObject(Owned<BaseState> state) {
    const std::string name = state->name;
    stateObjects_[name] = std::move(state);
}

void BaseStateMachine::addEvent(StateRule rule) {
    const auto note = [this](const std::string& state) {
        if (state != kNoState && state != kAnyState && std::ranges::count(states_, state) == 0)
            states_.push_back(state);
    };
    std::ranges::for_each(rule.from, note);
    note(rule.to);
    rules_.push_back(std::move(rule));
}

void BaseStateMachine::addChangeStateListener(std::function<void(const StateEvent&)> listener) {
    stateChanged_.listen(*this, std::move(listener));
}

void BaseStateMachine::start(const std::string& initialState) {
    // Checked up front because `complete` silently passes over a state that has no object.
    for (const std::string& state : states_) require(getStateObject(state), "not state with name{}", state);
    require(std::ranges::count(states_, initialState) > 0, "no event names the initial state \"{}\"", initialState);
    complete({.name = "startup", .from = kNoState, .to = initialState});
}

void BaseStateMachine::removeSelf() {
    pending_.reset();
    if (BaseState* state = current_ ? getStateObject(*current_) : nullptr) state->removeSelf();
}

BaseState* BaseStateMachine::getStateObject(const std::string& name) const {
    const auto found = stateObjects_.find(name);
    return found == stateObjects_.end() ? nullptr : found->second.get();
}

const StateRule* BaseStateMachine::getEvent(const std::string& name) const {
    const auto found = std::ranges::find(rules_, name, &StateRule::name);
    return found == rules_.end() ? nullptr : &*found;
}

const StateRule* BaseStateMachine::ruleFor(const std::string& name) const {
    if (!current_) return nullptr;
    // A rule that names the present state wins over one for any state, whichever was added first.
    // If "stop" leads from "*" to "idle" and from "run" to "slide", firing it in "run" gives
    // "slide".
    for (const std::string& from : {*current_, std::string(kAnyState)}) {
        for (const StateRule& rule : rules_) {
            if (rule.name == name && std::ranges::count(rule.from, from) > 0) return &rule;
        }
    }
    return nullptr;
}

bool BaseStateMachine::canDoEvent(const std::string& name) const {
    return !pending_ && ruleFor(name) != nullptr;
}

std::optional<StateChange> BaseStateMachine::doEvent(const std::string& name, StateParams args) {
    // An event that was never added falls through to `doEventForce`, which throws even while a
    // change is pending.
    if (pending_ && getEvent(name)) return std::nullopt;
    return doEventForce(name, std::move(args));
}

std::optional<StateChange> BaseStateMachine::doEventForce(const std::string& name, StateParams args) {
    require(getEvent(name), "the state machine has no event \"{}\"", name);
    const StateRule* rule = ruleFor(name);
    if (!rule) return std::nullopt;
    return fire({name, *current_, rule->to, std::move(args)});
}

StateChange BaseStateMachine::fire(const StateEvent& event) {
    BaseState* namesake = getStateObject(event.name);
    if (namesake && !namesake->before(event)) return StateChange::Cancelled;
    if (event.to == event.from) {
        if (namesake) namesake->after(event);
        return StateChange::NotNeeded;
    }
    // Replacing the owner ends the lifetime of an earlier change, so a late `done` from that one
    // does nothing.
    const Lifetime change = pending_.emplace(lifetime());
    const Callback done = [this, change, event] {
        if (change.isAlive()) complete(event);
    };
    if (BaseState* leaving = getStateObject(event.from)) {
        leaving->doLeave(event, done);
    } else {
        done();
    }
    // If the state left at once, `complete` has already reset `pending_`, which ended this
    // lifetime.
    return change.isAlive() ? StateChange::Pending : StateChange::Done;
}

void BaseStateMachine::complete(const StateEvent& event) {
    // Cleared first, so that `enter` or a listener can fire the next event.
    pending_.reset();
    current_ = event.to;
    if (BaseState* entered = getStateObject(event.to)) entered->doEnter(event);
    stateChanged_.emit(event);
    if (BaseState* namesake = getStateObject(event.name)) namesake->after(event);
}

}  // namespace tolvo::figures
