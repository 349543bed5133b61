/*
 * Drives a triangle by three touch areas and lets a layered camera follow it. A press kicks the
 * matching rate and records the finger in held_; every frame the control of the latest finger is
 * looked up, the rates are stepped, and the triangle is moved and turned by them. The layers have
 * to exist before the triangle and the circles are put in them. The camera takes the triangle as
 * its focus last, when it is in place.
 */
#include "devtools/test2/steering.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/graphics/palette.h"
#include "foundation/log/logger.h"

namespace tolvo::devtools {
namespace {

using Control = Steering::Control;

constexpr const char* kBackground = "#ff00ffff";
constexpr double kTriangleStroke = 10;
constexpr double kTriangleAnchorX = 0.2;
constexpr int kLayerCount = 4;
constexpr double kCircleRadius = 40;
constexpr double kControlInset = 70;
constexpr double kControlSide = 60;
constexpr double kMoveBarShare = 0.75;
constexpr Color kControlColour{1, 0.97, 0.9, 1};

}  // namespace

// Sets a rate outright, whatever it was, and so gives step() the sign and the nonzero start that
// its multiplying needs.
void Steering::kick(Control control) {
    if (control == Control::RotateLeft) angularVelocity = -kTurnKick;
    if (control == Control::RotateRight) angularVelocity = kTurnKick;
    if (control == Control::Move) moveSpeed = kSpeedKick;
}

void Steering::step(Control control) {
    switch (control) {
        case Control::RotateLeft:
            // From a kick of -2 the rate goes to -2.1, then -2.205, and is held at -10 from the
            // 33rd frame on.
            angularVelocity = std::max(angularVelocity * kAngularAcceleration, -kAngularMax);
            // The linear damping is 0, so the triangle stops moving in the first frame of a turn.
            moveSpeed *= kLinearDamping;
            break;
        case Control::RotateRight:
            angularVelocity = std::min(angularVelocity * kAngularAcceleration, kAngularMax);
            moveSpeed *= kLinearDamping;
            break;
        case Control::Move:
            moveSpeed = std::min(moveSpeed * kLinearAcceleration, kLinearMax);
            angularVelocity *= kAngularDamping;
            break;
        case Control::None:
            // With no control held a turn fades by a tenth a frame, as 10, 9, 8.1, while the speed
            // drops to 0 at once.
            angularVelocity *= kAngularDamping;
            moveSpeed *= kLinearDamping;
            break;
    }
}

SteeringDemo::SteeringDemo() {
    display::addFullScreenColorBackground(*this, hexColor(kBackground));
    Group& holder = display::newGroup(*this);
    vista_ = holder.add<Vista>();

    triangle_ = display::newPolygon(*this, {}, {{-500, -300}, {-500, 300}, {500, 0}});
    triangle_->fillColor = kTransparent;
    triangle_->strokeColor = kInk;
    triangle_->strokeWidth = kTriangleStroke;
    // The triangle is 1000 long, so the anchor lies 200 from its back edge and 800 from its tip.
    triangle_->setAnchor({kTriangleAnchorX, 0.5});
    triangle_->setPosition({screen().CX, screen().CY});
    for (int index = 1; index <= kLayerCount; ++index) vista_->addLayer(fmt::format("layer{}", index));
    vista_->layer(1).insert(*triangle_);
    addCircles();

    const double bottom = screen().H - kControlInset;
    addControl(Control::RotateLeft, {screen().L + kControlInset, bottom}, {kControlSide, kControlSide}, "rotate:left");
    // Mirrors the left control about half of W: with L -50 and W 1000 they stand at 20 and 980.
    addControl(Control::RotateRight, {screen().W - screen().L - kControlInset, bottom}, {kControlSide, kControlSide},
               "rotate:right");
    addControl(Control::Move, {screen().CX, bottom}, {screen().W * kMoveBarShare, kControlSide}, "move");
    gameClock().enterFrame.listen(*this, [this] { frame(); });

    // A damping of 10 makes each camera step close a tenth of the distance that is left.
    vista_->damping = kCameraDamping;
    vista_->setFocus(triangle_.get());
    vista_->track();
}

void SteeringDemo::addCircles() {
    // Shares run from 0.01 to 1; dividing by 100.0 keeps the fraction that an integer division
    // would drop.
    const auto share = [] { return rng().integer(1, 100) / 100.0; };
    for (int index = 0; index < kCircleCount; ++index) {
        const Vec2 at{
            static_cast<double>(rng().integer(static_cast<int>(screen().L), static_cast<int>(3 * screen().W))),
            static_cast<double>(rng().integer(static_cast<int>(screen().T), static_cast<int>(screen().H)))};
        // Layer 1 is left to the triangle, and later layers lie behind it, so no circle covers it.
        Group& layer = vista_->layer(rng().integer(2, vista_->layerCount()));
        Circle& circle = display::newCircle(layer, at, kCircleRadius);
        circle.fillColor = {share(), share(), share(), 1};
        Log().debug(fmt::format("layerCount:{}", vista_->layerCount()));
    }
}

void SteeringDemo::addControl(Control control, Vec2 position, Size size, const char* name) {
    // The area is a child of the demo and not of a layer, so the camera does not carry it along.
    Rect& area = display::newRect(*this, position, size);
    area.name = name;
    area.fillColor = kControlColour;
    area.touch.listen(area,
                      [this, control, &area](const TouchEvent& event) { return onControlTouch(control, area, event); });
}

bool SteeringDemo::onControlTouch(Control control, DisplayObject& area, const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        touches().setFocus(area, event.id);
        held_[event.id] = control;
        latest_ = event.id;
        steering_.kick(control);
    } else if (event.isOver()) {
        // However a finger ends, its control is let go; another finger that still holds one keeps steering.
        touches().releaseFocus(event.id);
        held_.erase(event.id);
        // The map is ordered by finger id, so the highest id still held takes over, not the one
        // pressed last. If fingers 1, 2 and 3 are down and 3 lifts, 2 steers; lifting 1 instead
        // changes nothing.
        if (latest_ == event.id) latest_ = held_.empty() ? kNoFinger : held_.rbegin()->first;
    }
    return true;
}

Steering::Control SteeringDemo::control() const {
    // With no finger down latest_ is kNoFinger, which is not found and gives None.
    const auto found = held_.find(latest_);
    return found == held_.end() ? Control::None : found->second;
}

void SteeringDemo::frame() {
    steering_.step(control());
    // Read before the turn below, so each frame moves along the heading that the last frame left.
    const Vec2 heading = unitAt(triangle_->rotation());
    triangle_->translate(heading * steering_.moveSpeed);
    triangle_->rotate(steering_.angularVelocity);
}

}  // namespace tolvo::devtools
