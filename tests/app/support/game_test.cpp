/*
 * Gives the tests their way into the game: launching it, waiting for a screen, pressing buttons
 * and looking for what is shown. `start` and `press` both end in `waitForScreen`, so a test goes
 * on from a settled screen.
 */
#include "tests/app/support/game_test.h"

#include "engine/screens/scene_manager.h"
#include "foundation/config/screen_metrics.h"
#include "ui/screens/loading.h"

namespace tolvo::app {

void GameTest::launch(GameOptions gameOptions) {
    // The old game is destroyed before the engine it ran on is restarted.
    game_.reset();
    restartEngine();
    game_.emplace(std::move(gameOptions));
}

void GameTest::start(GameOptions gameOptions) {
    // The name is copied before the options are moved away.
    const std::string first = gameOptions.firstScreen.value_or(ui::scene_info::home()).name;
    launch(std::move(gameOptions));
    waitForScreen(first);
}

void GameTest::waitForScreen(std::string_view name) {
    const bool arrived = sim::waitUntil([name] {
        return scenes().currentName() == name && !scenes().isChanging() && !ui::loading().isUp() &&
               !sim::findLeaf("logo");
    });
    require(arrived, "\"{}\" was not reached; the screen is \"{}\"", name, scenes().currentName());
}

void GameTest::press(std::string_view what, std::string_view nextScreen) {
    sim::tapOn(what);
    // The button's bounce comes before the overlay.
    sim::waitMs(400);
    waitForScreen(nextScreen);
}

bool GameTest::isShown(std::string_view what) {
    const std::optional<sim::Leaf> leaf = sim::findLeaf(what);
    // A leaf can be found while it lies off screen, so its centre must be within the bounds too.
    return leaf && SCREEN_BOUNDS().contains(leaf->center());
}

}  // namespace tolvo::app
