#pragma once

#include <functional>
#include <map>

#include "engine/core/service.h"
#include "figures/game/base_game.h"

namespace tolvo::figures {

/// Makes games by name, so that a screen can host one without including it. Start-up registers them.
class GameManager : public Service<GameManager> {
public:
    template <std::derived_from<BaseGame> Game>
    void registerGame(const std::string& name) {
        makers_[name] = [](GameHost host) { return makeOwned<Game>(std::move(host)); };
    }

    /// Fades the common music out and gives the game, created but not started. Throws for an unknown name.
    Owned<BaseGame> createGame(GameHost host) const;

private:
    std::map<std::string, std::function<Owned<BaseGame>(GameHost)>> makers_;
};

inline GameManager& gameManager() {
    return GameManager::get();
}

}  // namespace tolvo::figures
