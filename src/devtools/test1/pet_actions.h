#pragma once

#include "engine/time/timers.h"
#include "foundation/game/action_manager.h"

// The pet demo's actions. Each logs through a logger of its own, "action-" and its name, and ends at most once: a
// timer that fires after its action has ended does nothing.
namespace tolvo::devtools::pet_actions {

/// Registers "idle", "play", "rest", "sleep" and "walk".
void registerAll(ActionManager& manager);

/// Says so, and ends at once, or at an interrupt.
class Idle : public Action {
public:
    using Action::Action;

private:
    void start() override;
};

/// Plays for three seconds; an interrupt ends it at once.
class Play : public Action {
public:
    using Action::Action;
    static constexpr double kPlayMs = 3000;

private:
    void start() override;
};

/// Rests for three seconds, unless it is interrupted first.
class Rest : public Action {
public:
    using Action::Action;
    static constexpr double kRestMs = 3000;

private:
    void start() override;
    void onInterrupt(std::string_view reason) override;
    void onDestroy() override { myTimer_.cancel(); }

    Timer myTimer_;
};

/// Sleeps two seconds that no interrupt cuts short, and then ten more unless an interrupt is pending.
class Sleep : public Action {
public:
    using Action::Action;
    static constexpr double kFirstMs = 2000;
    static constexpr double kRestMs = 10000;
    /// How often an interrupt that came early asks whether the first two seconds are over.
    static constexpr double kCheckMs = 2000;

    bool hasSleep2s() const { return hasSleep2s_; }

private:
    void start() override;
    void onInterrupt(std::string_view reason) override;
    void onDestroy() override;
    void endByInterrupt();

    Timer myTimer_;
    Timer checkTimer_;
    bool hasSleep2s_ = false;
    bool isInterruptPending_ = false;
};

/// Walks until it is interrupted.
class Walk : public Action {
public:
    using Action::Action;

private:
    void start() override;
};

}  // namespace tolvo::devtools::pet_actions
