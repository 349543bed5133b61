/*
 * Handles one finger at a time, with its focus kept by the TouchManager and its press listed in
 * the shared focusPresses map. touch() starts a press, follows it and, on a lift within reach,
 * calls release() before endPress(). Every way out of a press goes through endPress(), which gives
 * up the finger, the focus, the map entry and the pressed look.
 */
#include "ui/components/quor_button.h"

#include "foundation/touch/touch_manager.h"
#include "ui/components/button_state.h"

namespace tolvo::ui {
namespace {

constexpr Size kDefaultTapBox{200, 200};
constexpr double kDefaultTapSide = 60;

Size tapBoxOf(const std::optional<Size>& region) {
    const auto side = [](double given) { return given > 0 ? given : kDefaultTapSide; };
    return region ? Size{side(region->width), side(region->height)} : kDefaultTapBox;
}

}  // namespace

QUORButton::QUORButton(DisplayObject& target, Params params)
    : PressComponent(target, params.overScale, params.region, params.filter), params_(std::move(params)) {}

void QUORButton::enable() {
    TouchManager().registerObject(target(), *this, std::bind_front(&QUORButton::touch, this));
}

void QUORButton::disable() {
    // A button that is still on the stage as the game shuts down outlives the services.
    if (!TouchFocus::find() || !ButtonState::find()) return;
    endPress();
    TouchManager().unregister(target(), *this);
}

bool QUORButton::touch(const FocusedTouch& event) {
    // While one finger is held, the others are turned away before they can start a press or reach
    // onEvent.
    if (hold_.isHeld() && event.id != hold_.finger()) return false;
    if (event.phase == TouchPhase::Began) {
        beginPress(event);
    } else if (!event.isFocused || !hold_.isHeld()) {
        if (!params_.tap && params_.onEvent) params_.onEvent(event);
        return false;
    } else if (event.phase == TouchPhase::Moved) {
        follow(event.position);
    } else {
        if (event.phase == TouchPhase::Ended && isWithinReach(event.position)) release(event);
        endPress();
    }
    return true;
}

void QUORButton::beginPress(const TouchEvent& event) {
    ButtonState::get().focusPresses[event.id] = *this;
    hold_.take(*this, event.id, [this] { endPress(); });
    TouchManager().setFocus(target(), event.id);
    startOffset_ = event.position - target().localToContent();
    setPressed(true);
    if (params_.onPress) params_.onPress(event);
}

void QUORButton::follow(Vec2 point) {
    const bool isInside = isWithinReach(point);
    // Tap mode gives the finger up for good, while otherwise the look goes off and comes back when
    // the finger returns.
    if (params_.tap && !isInside) return endPress();
    setPressed(isInside);
}

void QUORButton::release(const TouchEvent& event) {
    // A tap button without onRelease also leaves the conflicting presses alone; outside tap mode
    // they end even without a callback.
    if (params_.tap && !params_.onRelease) return;
    if (params_.onRelease) params_.onRelease(event);
    // A copy, because endPress() erases from the shared map while this loop runs.
    const auto presses = ButtonState::get().focusPresses;
    for (const auto& [finger, button] : presses) {
        if (button && conflictsWith(*button)) button->endPress();
    }
}

void QUORButton::endPress() {
    const TouchId finger = hold_.finger();
    hold_.letGo();
    // If another object has taken the focus meanwhile, it keeps it.
    if (TouchManager().getFocusTarget(finger) == &target()) TouchManager().unsetFocus(finger);
    std::erase_if(ButtonState::get().focusPresses, [this](const auto& entry) { return entry.second == this; });
    setPressed(false);
}

bool QUORButton::isWithinReach(Vec2 point) const {
    if (!params_.tap) return isInPressArea(point);
    // The box travels with the target. With the default 200 by 200, a target that has slid 120
    // under a resting finger leaves it outside, as the box reaches only 100 from its centre.
    return Bounds::around(target().localToContent() + startOffset_, tapBoxOf(params_.region)).contains(point);
}

}  // namespace tolvo::ui
