#pragma once

#include "foundation/config/assets.h"
#include "ui/buttons/button_options.h"
#include "ui/sound/sound_manager.h"

namespace tolvo::track {

/// A button of the track screen: it shrinks and clicks under the finger, and acts when that lifts.
inline ui::ButtonOptions trackButton(std::string_view picture, Callback action) {
    return {.defaultImage = image(picture),
            .overScale = 0.95,
            .onEvent = ui::byPhase([](const ui::ButtonEvent&) { ui::SoundManager().tap(); },
                                   [action = std::move(action)](const ui::ButtonEvent&) { action(); })};
}

}  // namespace tolvo::track
