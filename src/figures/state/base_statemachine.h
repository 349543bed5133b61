#pragma once

#include <optional>
#include <vector>

#include "figures/state/base_state.h"

namespace tolvo::figures {

/// In a rule's `from`: before the first state, and any state.
inline constexpr const char* kNoState = "none";
inline constexpr const char* kAnyState = "*";

/// An event, and where it leads.
struct StateRule {
    std::string name;
    std::vector<std::string> from;
    std::string to;
};

enum class StateChange {
    Done,
    /// The event leads to the present state, which is neither left nor entered.
    NotNeeded,
    Cancelled,
    /// The state that is being left has yet to finish.
    Pending,
};

/// Moves between state objects by named events. Register the states, add the events, and start it. Keep it as a
/// member, made with its owner.
class BaseStateMachine : public Owner {
public:
    using Owner::Owner;

    /// Replaces a state of the same name.
    void registerStateObject(Owned<BaseState> state);
    void addEvent(StateRule rule);
    /// Hears every change, the one into the initial state included.
    void addChangeStateListener(std::function<void(const StateEvent&)> listener);

    /// Enters the initial state. Throws when a state that the events name has no object.
    void start(const std::string& initialState);
    /// Lets the present state clean up, and gives up a pending change.
    void removeSelf();

    /// Nothing before `start`.
    const std::optional<std::string>& getState() const { return current_; }
    /// Null for an unknown name.
    BaseState* getStateObject(const std::string& name) const;
    const StateRule* getEvent(const std::string& name) const;
    /// The states that the events name, each once.
    const std::vector<std::string>& states() const { return states_; }

    bool canDoEvent(const std::string& name) const;
    /// Nothing when the event cannot fire now. Throws for one that was never added.
    std::optional<StateChange> doEvent(const std::string& name, StateParams args = {});
    /// The same, also while a change is pending, which it replaces.
    std::optional<StateChange> doEventForce(const std::string& name, StateParams args = {});

private:
    const StateRule* ruleFor(const std::string& name) const;
    StateChange fire(const StateEvent& event);
    void complete(const StateEvent& event);

    std::vector<StateRule> rules_;
    std::vector<std::string> states_;
    std::map<std::string, Owned<BaseState>> stateObjects_;
    Event<const StateEvent&> stateChanged_;
    std::optional<std::string> current_;
    /// Lasts for as long as a change is under way.
    std::optional<Owner> pending_;
};

}  // namespace tolvo::figures
