/*
 * Passes pause, resume and exit on to the signals, timers and transitions of one game.
 */
#include "figures/game/game_context.h"

namespace tolvo::figures {

void GameContext::onPause() {
    signals.emit("game_pause");
    paused = true;
    timerMgr.pauseAll();
    transMgr.pauseAll();
}

void GameContext::onResume() {
    signals.emit("game_resume");
    paused = false;
    timerMgr.resumeAll();
    transMgr.resumeAll();
}

void GameContext::onExit() {
    signals.emit("game_exit");
    // Must follow the emit, or no listener would hear of the exit.
    signals.clear_all();
    timerMgr.cancelAll();
    transMgr.cancelAll();
}

}  // namespace tolvo::figures
