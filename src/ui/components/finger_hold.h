#pragma once

#include "engine/core/event.h"
#include "engine/input/touch_event.h"

namespace tolvo::ui {

/// The finger that presses a widget. Its lift can go elsewhere: another object takes its focus or swallows the
/// event. The widget is then told all the same, so it never stays pressed.
class FingerHold {
public:
    /// `onLost` runs if the finger ends before `letGo`, and while `widget` lives.
    void take(const Lifetime& widget, TouchId finger, Callback onLost);
    void letGo();

    bool isHeld() const { return watch_.isConnected(); }
    /// kNoFinger when none is held.
    TouchId finger() const { return finger_; }

private:
    TouchId finger_ = kNoFinger;
    Connection watch_;
};

}  // namespace tolvo::ui
