/*
 * Follows the car with the road in three layers and the clouds in a fourth. The constructor sets
 * up the layers and the point where the car is held, `start` scales the view, and `startTracking`
 * sets the camera going. `update` runs the base camera's step first and then asks for the zoom
 * that suits the car's height.
 */
#include "course_game/camera_manager.h"

#include <algorithm>
#include <utility>

#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"

namespace tolvo::course_game {
namespace {

constexpr const char* kCloudLayer = "cloud1";
constexpr const char* kGroundLayer = "grounds";
constexpr double kCloudRatio = 0.02;
/// How far left of and below the canvas's centre the car is held.
constexpr double kOffCenter = 300;
constexpr double kGlideSpeed = 0.01;
constexpr double kZoomSpeed = 0.03;
constexpr double kZoomPerUnit = 0.0001;
constexpr double kFarthestZoom = 0.5;

}  // namespace

// At 2000 units off the scale is 0.8, and from 5000 on it stays at 0.5.
double zoomFor(double heightOff) {
    return std::max(kFarthestZoom, 1 - std::abs(heightOff) * kZoomPerUnit);
}

CourseCamera::CourseCamera(Group& view, RoadLevel& road, Group& clouds, DisplayObject& chassis)
    : CameraManager(view), chassis_(chassis), referenceY_(chassis.y() + kOffCenter * screen().IPAD_PRO) {
    addLayer(kCloudLayer, clouds, {.moveRatio = kCloudRatio, .lockY = true});
    addLayer("front", road.front);
    addLayer(kGroundLayer, road.grounds);
    addLayer("behind", road.behind);
    setFocus(chassis);
    setPosition(screen().center() + Vec2{-kOffCenter, kOffCenter} * screen().IPAD_PRO);
}

void CourseCamera::start() {
    getView().scale(APP().config.game.sceneScale);
}

void CourseCamera::startTracking() {
    track();
    faceTo(*chassis_, kGlideSpeed);
}

void CourseCamera::update() {
    CameraManager::update();
    zoom();
}

void CourseCamera::zoom() {
    if (chassis_ && chassis_->y() != referenceY_) scale(kGroundLayer, zoomFor(chassis_->y() - referenceY_), kZoomSpeed);
}

// The glide starts only when some road layer was locked and is now freed, so unlocking a free road
// sets off no glide.
void CourseCamera::lockRoad(bool LayerOptions::*axis, bool isLocked) {
    bool wasLocked = false;
    for (CameraLayer& layer : layers()) {
        if (layer.name != kCloudLayer) wasLocked |= std::exchange(layer.options.*axis, isLocked);
    }
    if (wasLocked && !isLocked && getFocusObject()) faceTo(*getFocusObject(), kGlideSpeed);
}

}  // namespace tolvo::course_game
