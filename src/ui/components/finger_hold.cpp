/*
 * Ties a widget to the end of one finger; the connection itself marks the hold, so dropping it
 * also silences `onLost`.
 */
#include "ui/components/finger_hold.h"

#include "engine/input/touches.h"

namespace tolvo::ui {

void FingerHold::take(const Lifetime& widget, TouchId finger, Callback onLost) {
    letGo();
    finger_ = finger;
    watch_ = touches().fingerEnded.listen(widget, [finger, onLost = std::move(onLost)](const TouchEvent& event) {
        if (event.id == finger) onLost();
    });
}

void FingerHold::letGo() {
    finger_ = kNoFinger;
    watch_.disconnect();
}

}  // namespace tolvo::ui
