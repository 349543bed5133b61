/*
 * Stops the common background music before looking up the host's game name, so an unknown name
 * throws with the music already told to stop.
 */
#include "figures/game/game_manager.h"

#include "ui/sound/sound_manager.h"

namespace tolvo::figures {

Owned<BaseGame> GameManager::createGame(GameHost host) const {
    ui::SoundManager().stopCommonBg();
    const auto maker = makers_.find(host.info.name);
    require(maker != makers_.end(), "there is no game \"{}\"", host.info.name);
    Owned<BaseGame> game = maker->second(std::move(host));
    game->create();
    return game;
}

}  // namespace tolvo::figures
