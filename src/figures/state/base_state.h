#pragma once

#include <map>
#include <string>

#include "engine/display/display_object.h"
#include "figures/game/game_context.h"
#include "foundation/log/logger.h"

namespace tolvo::figures {

using StateParams = std::map<std::string, std::string>;

/// A firing of one of a machine's events.
struct StateEvent {
    std::string name;
    std::string from;
    std::string to;
    StateParams args;
};

/// One state of a BaseStateMachine. A subclass passes its name and fills in the hooks.
class BaseState : public Owner {
public:
    explicit BaseState(std::string name, StateParams params = {});

    const std::string name;
    const StateParams params;
    /// Set when it is registered through a role.
    Handle<DisplayObject> role;
    Handle<GameContext> ctx;

    virtual bool isAsync() const { return false; }
    /// Runs `onDestroy`, unless that has run since the state was last entered.
    virtual void removeSelf();

protected:
    /// These two run around an event that bears the state's own name. Answering false cancels it.
    virtual bool before(const StateEvent&) { return true; }
    virtual void after(const StateEvent&) {}
    virtual void enter(const StateEvent&) {}
    virtual void leave(const StateEvent&) {}
    /// Releases what the state holds, after `leave` or when its machine is removed.
    virtual void onDestroy() {}

    virtual void doEnter(const StateEvent& event);
    /// Calls `done` once the state has been left.
    virtual void doLeave(const StateEvent& event, const Callback& done);

    Logger logger;

private:
    friend class BaseStateMachine;

    bool isDestroyed_ = false;
};

}  // namespace tolvo::figures
