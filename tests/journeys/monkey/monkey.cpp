/*
 * Decides what the fingers do next and drives the game while they do it. play() draws one mood
 * after another until enough touch events have been sent, and the moods give strokes to hand_,
 * which runFrames() carries on frame by frame. All frames of the monkey pass through that loop, so
 * errors, popups and the census are looked at in each one. Waiting for a cover to go uses it too,
 * so strokes already begun go on meanwhile.
 */
#include "tests/journeys/monkey/monkey.h"

#include "engine/core/event_loop.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "tests/journeys/monkey/checks.h"
#include "tests/journeys/monkey/sight.h"
#include "tests/journeys/monkey/strokes.h"
#include "tools/simulator/driver.h"
#include "ui/screens/scene_info.h"

namespace tolvo::monkey {
namespace {

constexpr int kFramesPerPicture = 400;
// On average one suspend in 500 frames.
constexpr double kSuspendsPerFrame = 0.002;
/// Longer than any overlay stays up.
constexpr int kPatienceFrames = 600;

}  // namespace

void Monkey::play(long events) {
    // The goal is relative to what the hand has already sent: after 500 events, play(100) goes on
    // to at least 600. A mood is not cut short, so the total may pass the goal.
    for (const long end = hand_.events() + events; hand_.events() < end;) {
        // One number splits the moods: 30% flailing, 30% several buttons, 10% mashing and 30%
        // getting on.
        const double mood = rng().unit();
        if (mood < 0.3) {
            flail();
        } else if (mood < 0.6) {
            pressSeveralButtons();
        } else if (mood < 0.7) {
            mashOneSpot();
        } else {
            getOn();
        }
    }
    // flail() and mashOneSpot() return with fingers still down, so the lifting is left to this
    // call.
    finishStrokes();
}

void Monkey::getOn() {
    // A car takes many strokes.
    const int most = isOn(ui::scene_info::kDraw) ? 80 : 12;
    for (int strokes = rng().integer(1, most); strokes > 0; --strokes) {
        waitForScreen();
        hand_.begin(purposefulStroke());
        finishStrokes();
        runFrames(rng().integer(0, 12));
        // What it has just set off is the best moment for mischief.
        if (isCovered() && chance(0.5)) return;
    }
}

void Monkey::flail() {
    const double eagerness = rng().between(0.1, 0.8);
    for (int frames = rng().integer(30, 240); frames > 0; --frames) {
        if (chance(eagerness)) hand_.begin(wildStroke());
        runFrames(1);
    }
}

void Monkey::pressSeveralButtons() {
    // The later ones lift in the same frame, during the first one's bounce, under the overlay or on the next screen.
    constexpr int kLags[] = {0, 3, 20, 50, 120};
    const int lag = kLags[rng().integer(0, std::size(kLags) - 1)];
    waitForScreen();
    for (int more = rng().integer(1, 3); more > 0; --more) {
        const Vec2 target = chance(0.7) ? anyButton() : anyTarget();
        // The extra frame keeps the hold at one or more: a lag of 20 gives 1 to 21 frames, and a
        // lag of 0 always 1.
        hand_.begin(Stroke(target).hold(1 + rng().integer(0, lag)));
    }
    hand_.begin(chance(0.5) ? purposefulStroke() : Stroke(anyButton()).hold(1));
    finishStrokes();
}

void Monkey::mashOneSpot() {
    // Chosen once, so the taps go on here even after one of them has changed the screen. Holds of
    // up to 6 frames with pauses as short as 1 make the taps overlap on several fingers.
    const Vec2 spot = anyTarget();
    for (int taps = rng().integer(3, 25); taps > 0; --taps) {
        hand_.begin(Stroke(spot).hold(rng().integer(0, 6)));
        runFrames(rng().integer(1, 6));
    }
}

void Monkey::runFrames(int count) {
    for (; count > 0; --count) {
        sim::runFrames(1);
        if (chance(kSuspendsPerFrame)) {
            // The fingers go on with their strokes, as real ones do.
            engine().suspend();
            engine().resume();
            census_.count("suspend");
        }
        // frames_ runs on across calls, so pictures come at frames 400, 800 and so on of this
        // monkey.
        if (++frames_ % kFramesPerPicture == 0) graphics().drawFrame();
        require(eventLoop().errorCount() == 0, "an error went unhandled; the log above names it");
        checkPopups();
        census_.look();
        // Comes last, so that this frame has been checked before the next events are queued; the
        // game meets them in the next frame.
        hand_.advance();
    }
}

void Monkey::waitForScreen() {
    for (int waited = 0; isCovered(); ++waited) {
        require(waited < kPatienceFrames, "the screen stays covered");
        runFrames(1);
    }
}

void Monkey::finishStrokes() {
    while (!hand_.isIdle()) runFrames(1);
    // The last lift was queued after the last frame had run, so the game needs one more to handle
    // it.
    runFrames(1);
}

}  // namespace tolvo::monkey
