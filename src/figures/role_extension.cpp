/*
 * Ties an action queue and a state machine to one display object. Actions and states are given its
 * role and context on the way in, and its removal shuts both down.
 */
#include "figures/role_extension.h"

namespace tolvo::figures {

RoleExtension::RoleExtension(DisplayObject& role, GameContext& context)
    : ctx(context), actionMgr(role), fsm(role.lifetime()), role_(role) {
    role.removing.listen(role, [this] { destroyRole(); });
}

void RoleExtension::addAction(const std::string& name, ActionParams params, std::string_view interruptFlag) {
    // Replaces any role and context that the caller put into the params.
    params.role = role_;
    params.ctx = ctx;
    actionMgr.setNextAction(name, std::move(params), interruptFlag);
}

void RoleExtension::registerState(Owned<BaseState> state) {
    state->role = role_;
    state->ctx = ctx;
    fsm.registerStateObject(std::move(state));
}

void RoleExtension::addStateEvents(const std::vector<StateRule>& events) {
    for (const StateRule& event : events) fsm.addEvent(event);
}

void RoleExtension::destroyRole() {
    actionMgr.removeSelf();
    fsm.removeSelf();
}

}  // namespace tolvo::figures
