#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/display/display_object.h"
#include "foundation/log/logger.h"

namespace tolvo {

class Action;
class ActionManager;

/// What an action is queued with. Every callback may be empty.
struct ActionParams {
    using Step = std::function<void(Action&)>;
    /// The reason is empty when none was given.
    using Interrupt = std::function<void(Action&, std::string_view reason)>;

    /// "sys.delay": waits `time` milliseconds between the two calls.
    double time = 0;
    Callback onBefore;
    Callback onAfter;
    /// "sys.interruptable".
    Step mainFunc;
    Interrupt interruptFunc;
    /// "sys.uninterruptable".
    Step onExecute;
    /// The clean-up of those two.
    Step destroyFunc;

    /// Set when a role queues the action: the role, and its game's context.
    Handle<DisplayObject> role;
    Handle<Owner> ctx;

    /// Keeps the action in the queue when a later one is queued. It is then interrupted as soon as it begins.
    bool mustHappen = false;
    /// The action was dropped before it began.
    Step onRemove;
    /// Replaces the action's own answer to an interrupt.
    Interrupt onInterrupt;
};

/// One step in an ActionManager's queue. A subclass does its work from `start` and calls `over` when it is done;
/// the base class does nothing until it is interrupted.
class Action : public Owner {
public:
    Action(const std::string& name, ActionManager& manager, ActionParams params);

    const std::string& name() const { return name_; }
    ActionManager& manager() const { return manager_; }
    bool isOverred() const { return isOverred_; }

    /// Cleans up and begins the next action. Only the first call does anything.
    void over();

protected:
    virtual void start() {}
    virtual void onInterrupt(std::string_view /*reason*/) { over(); }
    /// Releases what the action holds. It runs once, unless the action is dropped before it begins.
    virtual void onDestroy() {}

    const ActionParams& params() const { return params_; }

private:
    friend class ActionManager;

    enum class Urgency { None, Plain, High };

    void doStart();
    void interrupt(std::string_view reason);
    void removeSelf();

    std::string name_;
    ActionManager& manager_;
    ActionParams params_;
    Logger logger_;
    /// An interrupt that came before the action began.
    Urgency todoInterrupt_ = Urgency::None;
    bool wasInterrupted_ = false;
    bool isOverred_ = false;
};

}  // namespace tolvo
