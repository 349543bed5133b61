/*
 * Moves the focus to its place on screen in steps that each take a share of the way left. The
 * focus object is set first, as the offset is measured from it.
 */
#include "track/build/camera_manager.h"

#include <algorithm>

namespace tolvo::track {
namespace {

constexpr double kGlideGrowth = 1.05;
constexpr double kUnlockSpeed = 0.01;

bool isNear(Vec2 offset) {
    constexpr double kTolerance = 4;
    return std::abs(offset.x) < kTolerance && std::abs(offset.y) < kTolerance;
}

}  // namespace

bool CameraManager::faceTo(DisplayObject& object, double speed, Callback onDone) {
    setFocusObject(object);
    setGlide({});
    // Already within 4 units on both axes: no glide starts, and `onDone` is not called.
    if (isNear(calculateOffset())) return false;
    glideShare_ = speed;
    setGlide([this, onDone = std::move(onDone)] {
        const Vec2 offset = calculateOffset();
        if (!isNear(offset)) {
            // A speed of 0.05 covers 5% of the rest, then 5.25%, and so on up to the whole of it.
            viewTracking(offset * std::exchange(glideShare_, std::min(glideShare_ * kGlideGrowth, 1.0)));
            return;
        }
        setGlide({});
        if (onDone) onDone();
        viewTracking(offset);
    });
    return true;
}

void CameraManager::lock(bool LayerOptions::*axis, bool isLocked) {
    for (CameraLayer& layer : layers()) layer.options.*axis = isLocked;
    if (!isLocked && getFocusObject()) faceTo(*getFocusObject(), kUnlockSpeed);
}

}  // namespace tolvo::track
