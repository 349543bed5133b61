/*
 * Starts the engine and the game from the command line, then either answers commands from standard
 * input or runs the main loop. The exit status is 2 when the options cannot be parsed, and 1 when
 * something throws later or the event loop has counted errors.
 */
#include <iostream>
#include <vector>

#include "app/game.h"
#include "engine/core/console.h"
#include "engine/core/event_loop.h"
#include "engine/loop/main_loop.h"
#include "engine/screens/scene_manager.h"
#include "tools/simulator/commands.h"
#include "tools/simulator/driver.h"
#include "tools/simulator/options.h"

namespace tolvo::sim {
namespace {

constexpr int kFailed = 1;
constexpr int kWrongUsage = 2;

int run(const Options& options) {
    // Made before the game, so it is destroyed after it.
    const Engine engine(options.engine);
    const app::Game game({
        .service =
            options.serviceFile ? ServiceSettings::fromFile(*options.serviceFile) : ServiceSettings::fromResources(),
        .firstScreen = options.screen,
    });
    if (options.screen) {
        require(waitUntil([] { return scenes().current() != nullptr; }), "cannot enter \"{}\"", options.screen->name);
    }
    if (options.engine.headless) {
        // `std::endl` flushes each answer, so a program that waits for it before sending its next
        // line is not left hanging. The end of the input ends the loop.
        for (std::string line; std::getline(std::cin, line);) std::cout << runCommand(line) << std::endl;
    } else {
        runMainLoop();
    }
    return eventLoop().errorCount() == 0 ? 0 : kFailed;
}

}  // namespace
}  // namespace tolvo::sim

int main(int argc, char** argv) {
    using namespace tolvo;
    // Declared outside the `try` so that the handler can tell the cases apart: still empty means
    // that parsing failed.
    std::optional<sim::Options> options;
    try {
        options = sim::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        return sim::run(*options);
    } catch (const std::exception& error) {
        printLine(error.what());
        if (!options) printLine(sim::kUsage);
        return options ? sim::kFailed : sim::kWrongUsage;
    }
}
