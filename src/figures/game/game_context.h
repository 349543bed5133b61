#pragma once

#include <string>

#include "foundation/registries/signal.h"
#include "foundation/registries/timer_manager.h"
#include "foundation/registries/transition_manager.h"

namespace tolvo::figures {

/// What every object of one game is handed as `ctx`: timers, tweens and signals that pause, resume and end
/// together. A host derives from it to add what its own objects need.
class GameContext : public Owner {
public:
    /// Leads the ids of the sounds that its figures ask for. May be empty.
    std::string name;
    bool paused = false;
    bool debug = false;

    TimerManager timerMgr{*this};
    TransitionManager transMgr{*this};
    Signals signals{*this};

    /// Each first emits its signal, "game_create" and so on, and then acts.
    void onCreate() { signals.emit("game_create"); }
    void onStart() { signals.emit("game_start"); }
    void onSuspend() { signals.emit("game_suspend"); }
    void onPause();
    void onResume();
    /// Empties the signals and cancels the timers and tweens.
    void onExit();
};

}  // namespace tolvo::figures
