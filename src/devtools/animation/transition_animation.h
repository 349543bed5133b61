#pragma once

#include <optional>

#include "engine/display/display_object.h"
#include "engine/time/tweens.h"

/// Card flips: the object shrinks to a line along one axis, turns over and grows back mirrored.
namespace tolvo::devtools::transition_animation {

enum class Axis { X, Y };

struct FlipOptions {
    /// The size on that axis at the end, before the mirroring.
    double scale = 1;
    /// Milliseconds for each half; the whole flip takes twice as long.
    double time = 250;
    /// How close to a line the object gets before it turns over.
    double nearZero = 0.001;
    Callback onComplete;
    /// What `onComplete` belongs to, when that is not the object.
    std::optional<Lifetime> owner;
};

/// Starts a flip and gives its first half. The sign of the present scale is kept; a scale of 0 counts as positive.
Transition flip(DisplayObject& object, Axis axis, FlipOptions options);

/// About the vertical axis.
inline Transition flipX(DisplayObject& object, double scale, double time, Callback onComplete = {}) {
    return flip(object, Axis::X, {.scale = scale, .time = time, .onComplete = std::move(onComplete)});
}

/// About the horizontal axis.
inline Transition flipY(DisplayObject& object, double scale, double time, Callback onComplete = {}) {
    return flip(object, Axis::Y, {.scale = scale, .time = time, .onComplete = std::move(onComplete)});
}

}  // namespace tolvo::devtools::transition_animation
