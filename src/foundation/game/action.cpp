/*
 * Carries one action from start to clean-up, with `isOverred_` making sure that `onDestroy` runs
 * at most once.
 */
#include "foundation/game/action.h"

#include "foundation/game/action_manager.h"

namespace tolvo {

Action::Action(const std::string& name, ActionManager& manager, ActionParams params)
    : Owner(manager.lifetime()),
      name_(name),
      manager_(manager),
      params_(std::move(params)),
      logger_({.name = "action-" + name, .debugMode = manager.isDebug()}) {}

void Action::over() {
    if (isOverred_ || !isAlive()) return;
    logger_.debug("over");
    removeSelf();
    // The clean-up may have ended this action, so its life is checked again before the manager
    // moves on.
    if (isAlive()) manager_.finishAction(this);
}

void Action::doStart() {
    logger_.debug("start");
    // A running action must not be dropped as optional by `dropOptionalActions`.
    params_.mustHappen = true;
    start();
}

void Action::interrupt(std::string_view reason) {
    if (params_.onInterrupt) return params_.onInterrupt(*this, reason);
    onInterrupt(reason);
}

void Action::removeSelf() {
    // The flag is set before `onDestroy`, so a call back into `over` from there returns at once.
    if (!std::exchange(isOverred_, true)) onDestroy();
}

}  // namespace tolvo
