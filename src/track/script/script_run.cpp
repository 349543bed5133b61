/*
 * Removes the objects made for the run, then cancels the tweens and timers of the context if that
 * still exists.
 */
#include "track/script/script_run.h"

namespace tolvo::track {

void ScriptRun::onEnd() {
    for (const Handle<DisplayObject>& object : made_) removeObject(object);
    if (!ctx) return;
    ctx->transMgr.cancelAll();
    ctx->timerMgr.cancelAll();
}

}  // namespace tolvo::track
