/*
 * Cleans up after each ended finger: one still in eidDictionary had a lift that nobody noted, so
 * its Began goes at once and the next poll cancels the tap.
 */
#include "ui/components/tap_books.h"

#include "engine/input/touches.h"
#include "engine/time/clock.h"
#include "engine/time/timers.h"

namespace tolvo::ui {

TapBooks::TapBooks() {
    touches().fingerEnded.listen(*this, [this](const TouchEvent& event) { forget(event.id); });
}

void TapBooks::forget(TouchId finger) {
    constexpr double kJudgedWithinMs = 2 * kFrameMs;
    if (eidDictionary.erase(finger) > 0) {
        eidUpdate.erase(finger);
    } else if (eidUpdate.contains(finger)) {
        timers().after(*this, kJudgedWithinMs, [this, finger] { eidUpdate.erase(finger); });
    }
}

}  // namespace tolvo::ui
