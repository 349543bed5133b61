#include <cmath>
#include <exception>

#include "app/game.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/loop/main_loop.h"

namespace {

/// The desktop asks to cover its display, and its screen takes the shape that the window really has when it is first
/// shown, granted full screen or not, which it keeps for the run. Out of full screen, its window has the display's
/// shape.
tolvo::EngineOptions desktopOptions() {
    using namespace tolvo;
    EngineOptions options{.folders = Folders::standard(), .fullScreen = true, .screenTakesWindowShape = true};
    const Size screen = desktopScreenOf(displaySize().value_or(options.windowSize));
    options.windowSize = {std::round(options.windowSize.height * screen.width / screen.height),
                          options.windowSize.height};
    return options;
}

}  // namespace

int main() {
    using namespace tolvo;
    try {
        const Engine engine(desktopOptions());
        const app::Game game({.service = ServiceSettings::fromResources()});
        runMainLoop();
        return 0;
    } catch (const std::exception& error) {
        reportFatalError(error.what());
        return 1;
    }
}
