#include <exception>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/loop/main_loop.h"

int main() {
    using namespace tolvo;
    try {
        const Engine engine({.folders = Folders::standard()});
        const app::Game game({.service = ServiceSettings::fromResources()});
        runMainLoop();
        return 0;
    } catch (const std::exception& error) {
        reportFatalError(error.what());
        return 1;
    }
}
