/*
 * Builds a track with a draggable knob and turns the knob's height into a value and back. Both
 * pictures are centred on the slider, so the knob's y runs from minus half the travel to plus
 * half. A drag sets value before it calls onMove, so listeners can read it there.
 */
#include "craft/paint/slider.h"

#include <algorithm>

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "foundation/graphics/image.h"

namespace tolvo::craft {
namespace {

/// The knob answers a little beyond its picture, for a small finger.
constexpr double kGrabWidth = 60;
constexpr double kGrabHeight = 80;

}  // namespace

VerticalSlider::VerticalSlider(Options options)
    : onPress(std::move(options.onPress)), onMove(std::move(options.onMove)), onRelease(std::move(options.onRelease)) {
    const ListedImage& track = Image().newImageRect(*this, options.bottom);
    Group& knob = display::newGroup(*this);
    const Size knobSize = Image().listedSize(options.top);
    Rect& grab = display::newRect(knob, {}, {knobSize.width + kGrabWidth, knobSize.height + kGrabHeight});
    grab.isVisible = false;
    grab.isHitTestable = true;
    Image().newImageRect(knob, options.top);
    knob_ = knob;
    // A knob as high as its track, or higher, has nowhere to go.
    travel_ = std::max(0.0, track.height() - knobSize.height);
    knob.touch.listen(knob, [this](const TouchEvent& event) { return onKnobTouch(event); });
    setSliderValue(0);
}

void VerticalSlider::setSliderValue(double v) {
    value = v;
    // With a travel of 200, a value of 0.75 puts the knob at y 50. The value is not clamped, so
    // callers keep it within 0 to 1.
    knob_->setY((v - 0.5) * travel_);
}

bool VerticalSlider::onKnobTouch(const TouchEvent& event) {
    Group& knob = *knob_;
    if (event.phase == TouchPhase::Began) {
        touches().setFocus(knob, event.id);
        grip_ = event.position.y - knob.y();
        if (onPress) onPress(event);
        return true;
    }
    // Moves and releases count only for the finger that pressed the knob.
    if (touches().focusOf(event.id) != &knob) return false;
    if (event.phase == TouchPhase::Moved) {
        knob.setY(std::clamp(event.position.y - grip_, -travel_ / 2, travel_ / 2));
        if (travel_ > 0) value = 0.5 + knob.y() / travel_;
        if (onMove) onMove(event);
        return true;
    }
    // Any phase other than a press or a move ends the drag.
    touches().releaseFocus(event.id);
    if (onRelease) onRelease(event);
    return true;
}

}  // namespace tolvo::craft
