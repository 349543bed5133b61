/*
 * Takes a game through its life and keeps its sounds, its context and the subclass's hooks in
 * step. `hasExited_` is tested again between calls, since a hook or a signal's listener may end
 * the game midway.
 */
#include "figures/game/base_game.h"

#include "foundation/log/logger.h"
#include "ui/sound/sound_list.h"

namespace tolvo::figures {

BaseGame::BaseGame(GameHost host, Owned<GameContext> context) : host_(std::move(host)), context_(std::move(context)) {
    // `info` reads the stored host, as the parameter has been moved from.
    require(!info().name.empty(), "name cannot be nil");
    ui::soundLoader().dynamicLoadSounds(info().name);
    Log().debug("gameInfo.name " + info().name);
}

void BaseGame::create() {
    if (!hasExited_) onCreate();
    if (!hasExited_) context_->onCreate();
}

void BaseGame::start() {
    if (!hasExited_) onStart();
    if (!hasExited_) context_->onStart();
    addSystemEvent();
}

void BaseGame::pause() {
    if (hasExited_) return;
    ui::soundLoader().pauseDynamicSounds(info().name);
    isPaused_ = true;
    context_->onPause();
    if (!hasExited_) onPause();
}

void BaseGame::resume() {
    if (hasExited_) return;
    ui::soundLoader().resumeDynamicSounds(info().name);
    isPaused_ = false;
    context_->onResume();
    if (!hasExited_) onResume();
}

void BaseGame::reset() {
    if (!hasExited_) onReset();
}

void BaseGame::exit() {
    // The flag goes up first, so an `exit` called from a listener or a hook returns at once.
    if (std::exchange(hasExited_, true)) return;
    ui::soundLoader().removeDynamicSounds(info().name);
    context_->onExit();
    onExit();
    removeSystemEvent();
    // Comes last, so that `onExit` can still use the context.
    context_.reset();
}

void BaseGame::system(ApplicationEvent event) {
    if (hasExited_) return;
    if (event == ApplicationEvent::Suspend) onSystemSuspend();
    if (event == ApplicationEvent::Resume) onSystemResume();
}

void BaseGame::addSystemEvent() {
    // A second `start` keeps the existing connection, so each event is handled once.
    if (hasExited_ || systemEvents_.isConnected()) return;
    systemEvents_ = device().applicationEvent.listen(*this, [this](ApplicationEvent event) { system(event); });
}

void BaseGame::onSystemSuspend() {
    context_->onSuspend();
    pause();
}

}  // namespace tolvo::figures
