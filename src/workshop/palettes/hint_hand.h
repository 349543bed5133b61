#pragma once

#include "engine/display/group.h"

namespace tolvo::workshop {

/// A hand in the bottom-left corner that taps at the tabs until it or they are touched. The touch goes on to the tabs.
class HintHand : public Group {
public:
    /// `tabs` is their box on screen.
    HintHand(const Bounds& tabs, Callback onTouched);
};

}  // namespace tolvo::workshop
