#pragma once

#include <map>

#include "engine/core/owner.h"
#include "engine/core/service.h"
#include "engine/input/touch_event.h"

namespace tolvo::ui {

class Button;
class QUORButton;

/// What all the buttons of a run share. It is theirs alone.
struct ButtonState : Service<ButtonState> {
    ButtonState() = default;

    /// The presses that can still become a release. Each kind of component conflicts only with its own.
    std::map<TouchId, Handle<Button>> buttonPresses;
    std::map<TouchId, Handle<QUORButton>> focusPresses;
    /// Where everything that breathes is in its breath.
    int breathStep = 1;
};

}  // namespace tolvo::ui
