#include <cmath>
#include <exception>

#include "app/game.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/loop/main_loop.h"

namespace {

/// The desktop covers its display and takes its shape, which it keeps for the run. Out of full screen, its window
/// has that shape too.
tolvo::EngineOptions desktopOptions() {
    using namespace tolvo;
    EngineOptions options{.folders = Folders::standard(), .fullScreen = true};
    const Size display = displaySize().value_or(options.windowSize);
    options.device.pixels = desktopScreenOf(display);
    const Size& screen = options.device.pixels;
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
