/*
 * Counts the frames that the real main loop draws in two seconds after the window has told that it
 * is minimised, and then in two more after it is restored. Both counts come from the same helper,
 * and the second must be above zero, or a low first figure would say nothing.
 */
#include <chrono>
#include <thread>

#include <SDL.h>

#include "bench/chapters.h"
#include "bench/support/report.h"
#include "bench/support/rig.h"
#include "engine/loop/main_loop.h"
#include "engine/render/graphics.h"

namespace tolvo::bench {
namespace {

constexpr std::chrono::seconds kStay{2};

/// Runs the real main loop for a while, after the window has told of that change. Gives the frames drawn.
int framesDrawnAfter(SDL_WindowEventID change) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
    SDL_PushEvent(&event);
    // The loop holds this thread, so another has to push the event that ends it. It is joined on
    // return, after the frames have been counted.
    const std::jthread closer([] {
        std::this_thread::sleep_for(kStay);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    const int before = graphics().picturesShown();
    runMainLoop();
    return graphics().picturesShown() - before;
}

}  // namespace

void measureMinimised() {
    Rig rig;
    rig.start();
    graphics().drawFrame();
    const int minimised = framesDrawnAfter(SDL_WINDOWEVENT_MINIMIZED);
    const int restored = framesDrawnAfter(SDL_WINDOWEVENT_RESTORED);
    require(restored > 0, "the restored window stayed empty");
    print({.name = "frames drawn while minimised",
           .value = 1.0 * minimised,
           .note = fmt::format("in {} s; {} in as long once restored", kStay.count(), restored)});
}

}  // namespace tolvo::bench
