#pragma once

#include "figures/state/base_statemachine.h"
#include "foundation/game/action_manager.h"

namespace tolvo::figures {

/// Makes a display object a player in a game, with the game's context, an action queue and a state machine. The
/// object derives from this too, and passes itself.
class RoleExtension {
public:
    RoleExtension(DisplayObject& role, GameContext& context);

    Handle<GameContext> ctx;
    ActionManager actionMgr;
    BaseStateMachine fsm;

    template <std::derived_from<Action> T>
    void registerAction(const std::string& name) {
        actionMgr.registerAction<T>(name);
    }
    /// Queues an action, which finds the role and the context in its params.
    void addAction(const std::string& name, ActionParams params = {}, std::string_view interruptFlag = {});

    void registerState(Owned<BaseState> state);
    void addStateEvents(const std::vector<StateRule>& events);
    void doStateEvent(const std::string& event, StateParams args = {}) { fsm.doEvent(event, std::move(args)); }

    /// Drops the queued actions and lets the present state clean up. The role's removal does this first.
    void destroyRole();

private:
    DisplayObject& role_;
};

}  // namespace tolvo::figures
