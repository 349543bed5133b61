#pragma once

#include <memory>
#include <optional>

#include "engine/device/service_settings.h"
#include "foundation/config/screen_metrics.h"
#include "ui/screens/logo.h"
#include "ui/screens/scene_info.h"

namespace tolvo::app {

struct GameOptions {
    ServiceSettings service;
    /// Entered in place of the home screen, with no splash over it.
    std::optional<ui::SceneDescriptor> firstScreen;
};

/// One run of the game on a running engine: the splash first, then the services, then the first screen.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();

private:
    struct Services;

    void startUp(const GameOptions& options);

    ScreenService screen_;
    ui::Splash splash_;
    std::unique_ptr<Services> services_;
};

}  // namespace tolvo::app
