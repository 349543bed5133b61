/*
 * Runs queued actions in turn, with the running one at the front of `queue_`. `setNextAction`
 * drops what is optional, marks what stays, appends the new action and then either starts it or
 * interrupts the front. An action that calls `over` comes back through `finishAction`, which
 * erases it and starts the next.
 */
#include "foundation/game/action_manager.h"

#include <algorithm>

#include "engine/time/timers.h"

namespace tolvo {
namespace {

class DelayAction : public Action {
public:
    using Action::Action;

private:
    void start() override {
        if (params().onBefore) params().onBefore();
        timer_ = timers().after(*this, params().time, [this] {
            // An error in the callback must not leave the queue stuck behind this action.
            if (params().onAfter) guarded(params().onAfter);
            over();
        });
    }

    // Other reasons, the empty one included, leave the delay running to its end.
    void onInterrupt(std::string_view reason) override {
        if (reason == kStopSysDelay) over();
    }

    void onDestroy() override { timer_.cancel(); }

    Timer timer_;
};

/// Runs a function and is over.
class FunctionAction : public Action {
public:
    using Action::Action;

protected:
    void run(const ActionParams::Step& work) {
        if (work) guarded([&] { work(*this); });
        over();
    }

private:
    void onDestroy() override {
        if (params().destroyFunc) params().destroyFunc(*this);
    }
};

// `mainFunc` runs to its end within `start`, so an interrupt comes only from inside that call, for
// example when `mainFunc` queues another action.
class InterruptableAction : public FunctionAction {
public:
    using FunctionAction::FunctionAction;

private:
    void start() override { run(params().mainFunc); }

    void onInterrupt(std::string_view reason) override {
        if (params().interruptFunc) params().interruptFunc(*this, reason);
        over();
    }
};

class UninterruptableAction : public FunctionAction {
public:
    using FunctionAction::FunctionAction;

private:
    void start() override { run(params().onExecute); }
    // Left empty because the base class would call `over` here and end the action before
    // `onExecute` returns.
    void onInterrupt(std::string_view) override {}
};

}  // namespace

ActionManager::ActionManager(const Lifetime& within) : Owner(within), isDebug_(Log().getDebugMode()) {
    registerAction<DelayAction>(kSysDelay);
    registerAction<InterruptableAction>(kSysInterruptable);
    registerAction<UninterruptableAction>(kSysUninterruptable);
}

ActionManager& ActionManager::setNextAction(const std::string& name, ActionParams params, std::string_view reason) {
    dropOptionalActions();
    const auto maker = makers_.find(name);
    require(maker != makers_.end(), "cannot found action with name {} in action register table ", name);

    // With A running, B that must happen and C optional, queueing D drops C, marks A and B, and
    // interrupts A. B hears of it once it has begun; D is appended after this loop and so stays
    // unmarked.
    for (const Owned<Action>& ahead : queue_) {
        ahead->todoInterrupt_ = reason.empty() ? Action::Urgency::Plain : Action::Urgency::High;
    }
    queue_.push_back(maker->second(std::move(params)));
    if (Action& first = *queue_.front(); queue_.size() == 1) {
        startFirst();
    } else if (!std::exchange(first.wasInterrupted_, true)) {
        first.interrupt(reason);
    }
    return *this;
}

void ActionManager::finishAction(const Action* action) {
    require(!action || (!queue_.empty() && queue_.front().get() == action), "Can only finish current action");
    if (queue_.empty()) return;
    queue_.erase(queue_.begin());
    startFirst();
}

void ActionManager::removeSelf() {
    while (!queue_.empty()) takeLast()->removeSelf();
}

void ActionManager::dropOptionalActions() {
    const auto mustHappen = [](const Owned<Action>& action) { return action->params_.mustHappen; };
    // Queueing clears optional actions first, so one can only stand at the very end, and taking
    // from the back reaches it without losing those that must happen.
    while (!std::ranges::all_of(queue_, mustHappen)) {
        // The local owner keeps the action alive for `onRemove`, though it has already left the
        // queue.
        const Owned<Action> dropped = takeLast();
        if (dropped->params_.onRemove) dropped->params_.onRemove(*dropped);
    }
}

Owned<Action> ActionManager::takeLast() {
    Owned<Action> last = std::move(queue_.back());
    queue_.pop_back();
    return last;
}

void ActionManager::startFirst() {
    if (queue_.empty()) return;
    // An action may finish within its own start and be erased; the handle is then empty.
    const Handle<Action> action = *queue_.front();
    action->doStart();
    // If `start` queued another action, this one was interrupted then and must not hear it twice.
    if (!action || action->wasInterrupted_) return;
    const Action::Urgency urgency = std::exchange(action->todoInterrupt_, Action::Urgency::None);
    // The first reason was not stored: a late interrupt passes on "high" or an empty string.
    if (urgency != Action::Urgency::None) action->interrupt(urgency == Action::Urgency::High ? "high" : "");
}

}  // namespace tolvo
