/*
 * A camera that shows a focus by moving its layers the opposite way. Each step takes the focus
 * point, clamps it to the bounds for the present scale, and shifts every layer a part of the way
 * to its place, by its own parallax. The focus is an object or a fixed point; setting one does not
 * start the steps, which run from track() until cancel(), though toPoint() does both. snap() runs
 * a single step that covers the whole way.
 */
#include "devtools/test2/vista.h"

#include <algorithm>
#include <cmath>

#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"

namespace tolvo::devtools {

Group& Vista::addLayer(const std::string& name, Group* group, double xParallax, double yParallax) {
    Group& layer = group ? *group : display::newGroup(*this);
    // Each new layer goes behind the earlier ones.
    insert(0, layer);
    layers_.push_back({.group = layer, .name = name, .xParallax = xParallax, .yParallax = yParallax});
    return layer;
}

Group* Vista::getLayer(const std::string& name) const {
    const auto found = std::ranges::find(layers_, name, &Layer::name);
    return found == layers_.end() ? nullptr : found->group.get();
}

void Vista::setBounds(std::optional<double> xMin, std::optional<double> xMax, std::optional<double> yMin,
                      std::optional<double> yMax) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    boundsX_ = {xMin.value_or(-kInfinity), xMax.value_or(kInfinity)};
    boundsY_ = {yMin.value_or(-kInfinity), yMax.value_or(kInfinity)};
    rescale(boundsX_, xScale(), scaledX_);
    rescale(boundsY_, yScale(), scaledY_);
}

void Vista::rescale(Bounds1D given, double scale, Bounds1D& scaled) const {
    // An axis with an open side keeps the bounds that it had.
    if (!std::isfinite(given.min) || !std::isfinite(given.max)) return;
    double min = given.min / scale;
    // The upper bound moves against the lower one: 100 to 900 at scale 2 becomes 50 to 950, and at
    // 0.5 it becomes 200 to 800.
    double max = given.max - (min - given.min);
    // Bounds that have crossed meet in the middle: 400 to 600 at scale 0.5 gives 800 and 200, and
    // both end at 500.
    if (max < min) {
        const double overlap = min - max;
        max += overlap / 2;
        min -= overlap / 2;
    }
    scaled = {min, max};
}

void Vista::setFocus(DisplayObject* object) {
    // Null leaves the present focus as it is.
    if (object) {
        focus_ = *object;
        focusPoint_.reset();
    }
    if (snapWhenFocused) snap();
}

void Vista::snap() {
    const double level = trackingLevel_;
    const double copy = dampingCopy_;
    // The damping in force now is the one that the next step takes up.
    dampingCopy_ = damping;
    trackingLevel_ = 1;
    trackFocus();
    trackingLevel_ = level;
    dampingCopy_ = copy;
}

Vec2& Vista::toPoint(Vec2 point) {
    cancel();
    focus_ = {};
    focusPoint_ = point;
    if (snapWhenFocused) snap();
    track();
    // The caller may move the point through this reference, as each step reads it anew; it is
    // valid until setFocus() is given an object.
    return *focusPoint_;
}

void Vista::track() {
    if (isTracking()) return;
    tracking_ = gameClock().enterFrame.listen(*this, [this] { trackFocus(); });
}

Vec2 Vista::focusPoint() const {
    if (focus_) return focus_->position();
    if (focusPoint_) return *focusPoint_;
    // With no focus the view stays where the last step left it.
    return view_;
}

void Vista::trackFocus() {
    if (damping != dampingCopy_) {
        trackingLevel_ = 1 / damping;
        dampingCopy_ = damping;
    }
    if (!hasCentre_) {
        add_ = {screen().CX, screen().CY};
        hasCentre_ = true;
    }
    Vec2 view = focusPoint();
    const Vec2 scale{xScale(), yScale()};
    if (scale != storedScale_) {
        // Half the screen in the camera's own units: a CX of 500 at scale 2 gives 250.
        add_ = {screen().CX / scale.x, screen().CY / scale.y};
        // Starts from the bounds as given, so repeated changes of scale do not add up.
        if (scale.x != storedScale_.x) rescale(boundsX_, scale.x, scaledX_);
        if (scale.y != storedScale_.y) rescale(boundsY_, scale.y, scaledY_);
        storedScale_ = scale;
    }
    // std::clamp needs its upper limit to be no less than its lower, which the max ensures.
    view.x = std::clamp(view.x, scaledX_.min, std::max(scaledX_.min, scaledX_.max));
    view.y = std::clamp(view.y, scaledY_.min, std::max(scaledY_.min, scaledY_.max));
    view_ = view;

    for (std::size_t index = 0; index < layers_.size(); ++index) {
        Layer& layer = layers_[index];
        // The front layer follows the focus in full, whatever parallax it was added with.
        if (index == 0) layer.xParallax = layer.yParallax = 1;
        layer.offset = -view;
        if (!layer.group) continue;
        // With a centre of 500 and a view of 800, a parallax of 1 gives -300 and one of 0.5 gives
        // -150.
        const Vec2 target{(add_.x - view.x) * layer.xParallax, (add_.y - view.y) * layer.yParallax};
        layer.group->translate((target - layer.group->position()) * trackingLevel_);
    }
    if (!layers_.empty() && layers_.front().group) scroll = layers_.front().group->position();
}

void Vista::remove(DisplayObject& object, int layerIndex) {
    // Layers are numbered from 1; a number out of range is ignored, as is an object that is not
    // directly in that layer.
    if (layerIndex < 1 || layerIndex > layerCount()) return;
    Group& layer = this->layer(layerIndex);
    if (object.parent() == &layer) object.removeSelf();
}

bool Vista::destroy() {
    // The steps stop first, so that none runs on layers being emptied. Groups handed to addLayer
    // are emptied too.
    cancel();
    for (const Layer& layer : layers_) {
        if (layer.group) display::removeAllChildren(*layer.group);
    }
    removeSelf();
    return true;
}

}  // namespace tolvo::devtools
