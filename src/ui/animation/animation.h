#pragma once

#include <optional>
#include <span>

#include "engine/display/display_object.h"
#include "foundation/registries/transition_manager.h"

/// Small animations of any object. Times are milliseconds. An endless one runs until its tween is cancelled: given a
/// registry, it pauses and ends with that.
namespace tolvo::ui::animation {

using Objects = std::span<DisplayObject* const>;

inline constexpr double kComplexMoveMs = 800;

/// Puts the objects off screen at once: the first above, then below, left, right and so round. One that is out
/// already stays.
void moveOut(Objects objects);
/// Slides them back to where they were.
void moveIn(Objects objects);
/// Slides each a screen's width straight away from `center`, a point on screen. The first one's slide calls back.
void moveOutComplex(Vec2 center, Objects objects, double time = kComplexMoveMs, Callback onComplete = {});
void moveInComplex(Objects objects, double time = kComplexMoveMs, Callback onComplete = {});

/// Swings the scale by `amount` either side of what it is now, up first, `time` each way.
void breath(DisplayObject& object, double time, double amount, TransitionManager* transMgr = nullptr);
/// The same for the position.
void flowing(DisplayObject& object, double time, Vec2 offset, Easing easing = easing::linear,
             TransitionManager* transMgr = nullptr);
/// Fades the object in and out `count` times, or for ever, and leaves it transparent.
void blink(DisplayObject& object, double time, std::optional<int> count = {}, TransitionManager* transMgr = nullptr);

}  // namespace tolvo::ui::animation
