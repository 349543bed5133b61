#pragma once

#include <optional>

#include "app/game.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo::app {

/// A test that plays the whole game, as the simulator does.
class GameTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Launches the game, after quitting any that runs: a new engine from `options`, in the same home. No
    /// frame has run when it returns.
    void launch(GameOptions gameOptions = {});
    /// Launches it and waits for its first screen.
    void start(GameOptions gameOptions = {});

    /// Waits until the screen is shown with no splash, overlay or effect over it. Throws when it never is.
    static void waitForScreen(std::string_view name);
    /// Taps a button that leads to another screen, and waits for that.
    static void press(std::string_view what, std::string_view nextScreen);
    /// Whether it shows with its centre on the safe area. A phone's and Android's screens are framed in the safe area,
    /// and what lies beyond it does not show.
    static bool isShown(std::string_view what);

private:
    std::optional<Game> game_;
};

}  // namespace tolvo::app
