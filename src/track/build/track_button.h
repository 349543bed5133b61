#pragma once

#include "foundation/config/assets.h"
#include "ui/buttons/widget.h"

namespace tolvo::track {

/// A button of the track screen: it shrinks and clicks under the finger, and acts when that lifts.
inline ui::ButtonOptions trackButton(std::string_view picture, Callback action) {
    return {.defaultImage = image(picture), .overScale = 0.95, .onEvent = ui::onTap(std::move(action))};
}

}  // namespace tolvo::track
