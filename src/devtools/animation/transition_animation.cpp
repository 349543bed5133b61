/*
 * Flips an object with two tweens of its scale on one axis: one shrinks it almost to nothing, and
 * its completion changes the sign and starts the other, which grows it to the final size. Both run
 * under the same owner, and the caller's callback hangs on the second.
 */
#include "devtools/animation/transition_animation.h"

namespace tolvo::devtools::transition_animation {

namespace {

double scaleOn(const DisplayObject& object, Axis axis) {
    return axis == Axis::X ? object.xScale() : object.yScale();
}

void setScaleOn(DisplayObject& object, Axis axis, double scale) {
    if (axis == Axis::X) {
        object.setXScale(scale);
    } else {
        object.setYScale(scale);
    }
}

Tween scaleTween(Axis axis, double scale, double time) {
    Tween tween{.time = time};
    (axis == Axis::X ? tween.xScale : tween.yScale) = scale;
    return tween;
}

}  // namespace

Transition flip(DisplayObject& object, Axis axis, FlipOptions options) {
    // A scale of 0 has no sign of its own; dividing it by its size would give no number at all.
    const double sign = scaleOn(object, axis) < 0 ? -1 : 1;
    const double line = options.nearZero * sign;
    // From a scale of 0.8, with the default options, it shrinks to 0.001, jumps to -0.001 and
    // grows to -1. From -0.8 all the signs are reversed.
    const double end = -options.scale * sign;
    const Lifetime owner = options.owner.value_or(object.lifetime());
    Tween shrink = scaleTween(axis, line, options.time);
    shrink.onComplete = [&object, axis, line, end, options, owner] {
        setScaleOn(object, axis, -line);
        Tween grow = scaleTween(axis, end, options.time);
        grow.onComplete = options.onComplete;
        tweens().to(object, std::move(grow), owner);
    };
    return tweens().to(object, std::move(shrink), owner);
}

}  // namespace tolvo::devtools::transition_animation
