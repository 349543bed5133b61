/*
 * Moves the layers of a view so that the focus stays at `position_` on the screen.
 * `calculateOffset` measures how far off the focus is, and `viewTracking` shares that move out
 * among the layers whose groups still exist. `faceTo` and `scale` only store a glide or a zoom
 * goal; `update` carries them out frame by frame, so it must be called each frame, by hand or
 * through `track`.
 */
#include "foundation/game/camera.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/helpers/display_tree.h"

namespace tolvo {
namespace {

/// A glide is over within this many units across, and a zoom within this much scale.
constexpr double kGlideTolerance = 1;
constexpr double kZoomTolerance = 0.009;
constexpr double kBoundaryMargin = 60;

// The locks act on screen axes, before the move is converted into the parent's units. Subtracting
// the converted origin leaves a pure distance: a move of 10 at a ratio of 0.5, in a parent drawn
// at scale 2, becomes 2.5.
void moveLayer(const CameraLayer& layer, Vec2 offset) {
    if (layer.options.lockX) offset.x = 0;
    if (layer.options.lockY) offset.y = 0;
    const Matrix toParent = layer.group->parent()->worldTransform().inverse();
    layer.group->translate(toParent.apply(offset * layer.options.moveRatio) - toParent.apply(Vec2{}));
}

}  // namespace

Camera::Camera(Group& view) : Owner(view.lifetime()), view_(view), position_(screen().center()) {}

void Camera::addLayer(const std::string& name, Group& group, LayerOptions options) {
    // A name is used once: adding it again replaces the old entry, whose group stays on display.
    std::erase_if(layers_, [&](const CameraLayer& layer) { return layer.name == name; });
    layers_.push_back({name, group, options});
}

Group& Camera::getLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name, &CameraLayer::name);
    require(found != layers_.end(), "the camera has no layer \"{}\"", name);
    return *found->group;
}

void Camera::rmoveLayer(std::string_view name) {
    getLayer(name).removeSelf();
    // Finds the entry by its emptied handle, and so also clears out layers whose groups ended
    // elsewhere.
    std::erase_if(layers_, [](const CameraLayer& layer) { return !layer.group; });
}

void Camera::setFocus(DisplayObject& object, double speed, Callback onDone) {
    if (focus_ && focus_ != &object) {
        faceTo(object, speed, std::move(onDone));
        return;
    }
    focus_ = object;
    if (onDone) onDone();
}

bool Camera::faceTo(DisplayObject& object, double speed, Callback onDone) {
    focus_ = object;
    // Only the sideways distance decides whether to glide; plain following makes up any height.
    if (std::abs(calculateOffset().x) < kGlideTolerance) return false;
    setGlide([this, speed, onDone = std::move(onDone)] {
        const Vec2 offset = calculateOffset();
        // From 100 units away at a speed of 0.08, the first moves are 8 and 7.36, if the focus's
        // layer has a ratio of 1. The rest falls below 1 after 56 frames and is then covered in
        // one move.
        if (std::abs(offset.x) >= kGlideTolerance) return viewTracking(offset * speed);
        // Cleared before `onDone`, so that the callback can start a glide of its own.
        setGlide({});
        viewTracking(offset);
        if (onDone) onDone();
    });
    return true;
}

void Camera::scale(const std::string& mainLayerName, double target, double speedRatio, Callback onComplete) {
    zoom_ = {mainLayerName, target, speedRatio, std::move(onComplete)};
}

void Camera::update() {
    // Zooming shifts the focus on screen, so it comes first and the following corrects for it in
    // the same frame.
    if (zoom_) stepZoom(*zoom_);
    if (!focus_) return;
    // The copied pointer keeps the step alive while it runs, even when it replaces or clears
    // `glide_`.
    if (const auto glide = glide_) return (*glide)();
    viewTracking(calculateOffset());
}

void Camera::track() {
    if (!tracking_.isConnected()) tracking_ = gameClock().enterFrame.listen(*this, [this] { update(); });
}

Vec2 Camera::screen2World(Vec2 point, std::string_view layerName) const {
    const Group& space = spaceOf(layerName);
    const Vec2 moved = point - getOffsetFromParent(space);
    const Vec2 scale = getWorldScale(space);
    return {moved.x / scale.x, moved.y / scale.y};
}

Vec2 Camera::world2Screen(Vec2 point, std::string_view layerName) const {
    const Group& space = spaceOf(layerName);
    return Matrix::placing({}, 0, getWorldScale(space)).apply(point + getOffsetFromParent(space));
}

// Needs a living focus: `update` checks for one, and `faceTo` sets it first.
Vec2 Camera::calculateOffset() const {
    const Vec2 offset = position_ - focus_->localToContent();
    return {offset.x, position_.y > focus_->y() ? offset.y : 0};
}

void Camera::viewTracking(Vec2 offset) {
    for (const CameraLayer& layer : layers_) {
        if (layer.group) moveLayer(layer, offset);
    }
}

void Camera::setGlide(Callback step) {
    glide_ = step ? std::make_shared<const Callback>(std::move(step)) : nullptr;
}

void Camera::stepZoom(const ZoomGoal& zoom) {
    const double present = getLayer(zoom.mainLayerName).xScale();
    // The step is a factor on the present scale, which must not be 0. From 1 towards 2 at a ratio
    // of 0.1 it is 1.1, and a layer with a `moveRatio` of 0.5 gets 1.05.
    const double factor = std::lerp(present, zoom.scale, zoom.speedRatio) / present;
    for (const CameraLayer& layer : layers_) {
        if (layer.group && !layer.options.lockScale)
            layer.group->scale(std::lerp(1.0, factor, layer.options.moveRatio));
    }
    // `present` was read before this frame's step, and a running glide also holds the end back, so
    // `onComplete` waits for both.
    if (std::abs(zoom.scale - present) >= kZoomTolerance || isGliding()) return;
    // `zoom` refers into `zoom_`, so the callback is copied before the reset. Resetting first lets
    // it begin another zoom.
    const Callback onComplete = zoom.onComplete;
    zoom_.reset();
    if (onComplete) onComplete();
}

const Group& Camera::spaceOf(std::string_view layerName) const {
    return layerName.empty() ? *view_ : getLayer(layerName);
}

// A boundary of 2000 and a window of 800 leave 1140.
double Camera::slackFor(double windowWidth) const {
    return boundaryWidth_ - windowWidth - kBoundaryMargin;
}

void Camera::slideView(double distance) {
    view_->translate({distance, 0});
    for (const CameraLayer& layer : layers_) {
        // With nothing scaled, a slide of 100 moves a layer of ratio 0.25 by 75 in all, and one of
        // ratio 1 not at all.
        if (layer.group) layer.group->translate({-distance * layer.options.moveRatio, 0});
    }
}

}  // namespace tolvo
