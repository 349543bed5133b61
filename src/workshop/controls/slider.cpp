/*
 * Keeps a value from 0 to 1 in step with the knob's place on its track. Touches on the knob go
 * through its Grip: the start notes where the finger holds the knob, moves go through
 * setSliderValue and so reach `onMove`, and the end calls `onRelease`.
 */
#include "workshop/controls/slider.h"

#include <algorithm>

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/touch/touch_record.h"
#include "workshop/controls/grip.h"

namespace tolvo::workshop {
namespace {

/// How much larger than its picture the knob is to a finger.
constexpr Size kKnobReach{60, 80};

}  // namespace

Slider::Slider(SliderParams params)
    : params_(std::move(params)), axis_(params_.isHorizontal ? Vec2{1, 0} : Vec2{0, 1}) {
    const Size track = Image().newImageRect(*this, params_.bottom).size();
    knob_ = display::newGroup(*this);
    const Size knob = Image().newImageRect(*knob_, params_.top).size();
    display::newTouchArea(*knob_, {}, {knob.width + ppi(kKnobReach.width), knob.height + ppi(kKnobReach.height)});
    // A track 300 long and a knob 40 long give a travel of 280, so the knob's centre runs from
    // -140 to 140 and the knob overhangs the track by 10 at each end.
    travel_ = dot(axis_, {track.width - knob.width / 2, track.height - knob.height / 2});
    TouchRecordMgr().addTableListener(*knob_, [this](const TouchEvent& event) {
        onKnobTouch(event);
        return true;
    });
}

void Slider::setSliderValue(double value) {
    value_ = std::clamp(value, 0.0, 1.0);
    knob_->setPosition(axis_ * ((value_ - 0.5) * travel_));
    notify(params_.onMove);
}

void Slider::registerEvent(std::string_view eventName, SliderHandler handler) {
    handlerOf(eventName) = std::move(handler);
}

SliderHandler& Slider::handlerOf(std::string_view eventName) {
    if (eventName == "press") return params_.onPress;
    if (eventName == "move") return params_.onMove;
    require(eventName == "release", "Invalid event name: {}", eventName);
    return params_.onRelease;
}

void Slider::notify(const SliderHandler& handler) {
    if (handler) handler(*this);
}

void Slider::onKnobTouch(const TouchEvent& event) {
    const double finger = dot(axis_, contentToLocal(event.position));
    switch (Grip::of(*knob_).follow(*knob_, event)) {
        // Without the offset the knob's centre would jump to the finger at the first move.
        case Grip::Step::Began: grabOffset_ = finger - dot(axis_, knob_->position()); return notify(params_.onPress);
        case Grip::Step::FirstMove:
        case Grip::Step::Move:
            // Undoes setSliderValue's formula: with a travel of 280, a finger at 75 that holds the
            // knob 5 off its centre gives 0.5 + 70 / 280 = 0.75. A finger that goes on past an end
            // does not call `onMove` again.
            if (const double value = std::clamp(0.5 + (finger - grabOffset_) / travel_, 0.0, 1.0); value != value_) {
                setSliderValue(value);
            }
            return;
        case Grip::Step::Ended: return notify(params_.onRelease);
        case Grip::Step::None: return;
    }
}

}  // namespace tolvo::workshop
