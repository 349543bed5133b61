/*
 * Runs the window's loop: take its events, run the logic steps that are due, then draw one picture
 * however many steps ran.
 */
#include "engine/loop/main_loop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/core/console.h"
#include "engine/core/guard.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "engine/loop/frame_pacer.h"
#include "engine/loop/window_events.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"

namespace tolvo {

void runMainLoop() {
    using WallClock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    FramePacer pacer;
    // Opening the window counts as time that has passed, so the first picture need not wait for the first steps.
    auto last = WallClock::now() - Milliseconds(FramePacer::kMaxSteps * kFrameMs);
    while (pumpWindowEvents()) {
        if (engine().isSuspended()) {
            // With a null argument the event stays in the queue for `pumpWindowEvents`. Resetting
            // `last` keeps the time spent suspended from being owed as steps.
            SDL_WaitEvent(nullptr);
            last = WallClock::now();
            continue;
        }
        const auto now = WallClock::now();
        const int steps = pacer.stepsFor(Milliseconds(now - std::exchange(last, now)).count());
        // Comes before the steps, so that waiting input is marked late before it is used. After a
        // gap of 200 ms with nothing owed, four steps cover about 67 ms and about 133 are lost.
        if (pacer.lostMs() > 0) touches().noteStall(pacer.lostMs());
        if (steps == 0) {
            std::this_thread::sleep_for(Milliseconds(pacer.msUntilNextStep()));
            continue;
        }
        for (int i = 0; i < steps; ++i) engine().step();
        guarded([] { graphics().drawFrame(); });
    }
}

void reportFatalError(const char* message) {
    // Printed first, because the message box blocks until it is closed.
    printLine(message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tolvo", message, nullptr);
}

}  // namespace tolvo
