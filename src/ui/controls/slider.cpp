/*
 * Turns finger movement into a knob position kept inside a region, and reports that position as a
 * share of the way. A move ends in the virtual `report`, where the stepped kind holds back until
 * the rounded step changes. The grab sets the point and time that the first move is measured from,
 * and lifting the finger sends a stepped knob to its step.
 */
#include "ui/controls/slider.h"

#include <algorithm>

namespace tolvo::ui {
namespace {

constexpr double kSnapMs = 300;

}  // namespace

Slider::Slider(DisplayObject& target, Params params) : Control(target), region_(params.region.value_or(Bounds{})) {
    require(params.region.has_value(), "Component slider-> Param region is missing!");
    require(!region_.isNone() && along(dir(), region_.size()) > 0, "Component slider-> Param region is empty!");
    if (params.onControl) onControl.listen(*this, std::move(params.onControl));
}

void Slider::disable() {
    Control::disable();
    onControl.clear();
}

bool Slider::onGrab(const TouchEvent& event) {
    lastPoint_ = event.position;
    prevTime_ = event.time;
    return true;
}

void Slider::onMove(const TouchEvent& event) {
    const Vec2 from = target().position();
    const Vec2 wanted = from + localMove(std::exchange(lastPoint_, event.position), event.position);
    // In a region without width, both limits of x are equal, which keeps the knob on its line.
    const Vec2 to{std::clamp(wanted.x, region_.xMin, region_.xMax), std::clamp(wanted.y, region_.yMin, region_.yMax)};
    target().setPosition(to);
    const double elapsed = event.time - std::exchange(prevTime_, event.time);
    // The distance is taken after clamping, so it is 0 while the finger pushes on past an end.
    report({event, along(dir(), region_.shareOf(to)), along(dir(), to - from), elapsed});
}

SliderStick::SliderStick(DisplayObject& target, Params params)
    : Slider(target, {params.region, std::move(params.onControl)}), maxLevel_(params.level) {
    require(maxLevel_ > 0, "Component slider_stick-> Param level must be at least 1!");
}

void SliderStick::disable() {
    Slider::disable();
    snap_.cancel();
}

bool SliderStick::onGrab(const TouchEvent& event) {
    // A snap that ran on would pull the knob from under the finger.
    snap_.cancel();
    return Slider::onGrab(event);
}

void SliderStick::report(SliderEvent event) {
    // With 4 steps, a value of 0.6 gives 2.4 and so step 2, reported as 0.5.
    event.level = static_cast<int>(std::lround(event.value * maxLevel_));
    if (std::exchange(currentLevel_, event.level) == event.level) return;
    event.value = stepValue();
    Slider::report(event);
}

void SliderStick::onLift(const TouchEvent&) {
    const Tween snap = tweenAlong(dir(), placeOf(stepValue()), {.time = kSnapMs, .easing = easing::outElastic});
    snap_ = tweens().to(target(), snap, *this);
}

}  // namespace tolvo::ui
