#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game/action.h"

namespace tolvo {

/// The actions that every manager knows.
inline constexpr const char* kSysDelay = "sys.delay";
inline constexpr const char* kSysInterruptable = "sys.interruptable";
inline constexpr const char* kSysUninterruptable = "sys.uninterruptable";
/// The one reason for which a delay stops early, without its `onAfter`.
inline constexpr const char* kStopSysDelay = "stop_sys_delay";

/// Runs named actions one after another. Keep it as a member, made with its owner.
class ActionManager : public Owner {
public:
    explicit ActionManager(const Lifetime& within);

    /// Adds or replaces the kind of action that `name` stands for. T has the constructor of Action.
    template <std::derived_from<Action> T>
    void registerAction(const std::string& name) {
        makers_[name] = [this, name](ActionParams params) { return makeOwned<T>(name, *this, std::move(params)); };
    }

    /// Queues an action in place of those that have not begun and need not happen. On an idle manager it begins
    /// at once; otherwise the running action is interrupted, at most once in its life.
    ActionManager& setNextAction(const std::string& name, ActionParams params = {}, std::string_view reason = {});

    /// Ends the running action, which `action` must be when it is given, and begins the next.
    void finishAction(const Action* action = nullptr);

    /// Lets every queued action clean up, the last first, and drops it.
    void removeSelf();

    int size() const { return static_cast<int>(queue_.size()); }
    /// Whether the actions queued from now on log their start and end.
    void setDebug(bool isOn) { isDebug_ = isOn; }
    bool isDebug() const { return isDebug_; }

private:
    void dropOptionalActions();
    Owned<Action> takeLast();
    void startFirst();

    std::map<std::string, std::function<Owned<Action>(ActionParams)>> makers_;
    std::vector<Owned<Action>> queue_;
    bool isDebug_;
};

}  // namespace tolvo
