#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/display/display_object.h"
#include "foundation/registries/timer_manager.h"
#include "foundation/registries/transition_manager.h"

namespace tolvo {

/// The move that shows or hides an object. Times are milliseconds.
struct Slide {
    /// The registry to run in, whose other tweens of the object it replaces. Without one it replaces them all.
    TransitionManager* transMgr = nullptr;
    double delay = 0;
    double time = 300;
    Easing easing = easing::linear;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    Callback onStart;
    Callback onComplete;
};

/// Shows the object, unless showing was the last of the two to run on it. True when it runs.
bool objectTransIn(DisplayObject& object, Slide slide);
/// Hides the object, unless hiding was the last of the two to run on it. True when it runs.
bool objectTransOut(DisplayObject& object, Slide slide);

using ObjectMaker = std::function<DisplayObject&()>;

/// Makes the objects one after another, the first at once, and fades each in.
void delayLoad(TimerManager& timerMgr, TransitionManager& transMgr, std::vector<ObjectMaker> makers);

}  // namespace tolvo
