/*
 * Runs a press from touch-down to its single closing event. touch() sends Began to beginPress(),
 * which enters the button in the shared buttonPresses map, holds the finger and takes its focus;
 * the end of the finger goes to endPress(). The map entry is what entitles a press to a release,
 * and another button's release can strike it out.
 */
#include "ui/components/button.h"

#include "engine/input/touches.h"
#include "foundation/touch/touch_record.h"
#include "ui/components/button_state.h"

namespace tolvo::ui {

Button::Button(DisplayObject& target, Params params)
    : PressComponent(target, params.overScale, params.region, params.filter) {
    if (params.onPress) onPress.listen(*this, std::move(params.onPress));
    if (params.onRelease) onRelease.listen(*this, std::move(params.onRelease));
    if (params.ensure) onEnsure.listen(*this, std::move(params.ensure));
    if (params.onCancel) onCancel.listen(*this, std::move(params.onCancel));
}

void Button::enable() {
    disable();
    listener_ = TouchRecordMgr().addTableListener(target(), *this, std::bind_front(&Button::touch, this));
}

void Button::cancel() {
    // With no press in progress, touch() turns this event away as unfocused, so nothing is
    // emitted.
    touch({.phase = TouchPhase::Cancelled, .id = hold_.finger(), .target = &target()});
}

bool Button::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        beginPress(event);
    } else if (!isFocused()) {
        return false;
    } else if (event.phase == TouchPhase::Moved) {
        setPressed(isInPressArea(event.position));
    } else {
        endPress(event);
    }
    return true;
}

void Button::beginPress(const TouchEvent& event) {
    ButtonState::get().buttonPresses[event.id] = *this;
    hold_.take(*this, event.id, [this] { cancel(); });
    touches().setFocus(target(), event.id);
    setPressed(true);
    onPress.emit(event);
}

void Button::endPress(const TouchEvent& event) {
    auto& presses = ButtonState::get().buttonPresses;
    const auto press = presses.find(event.id);
    // Judged before the erase below, which removes this button's entry and with it what `press`
    // points to.
    const bool isRelease = press != presses.end() && press->second == this && isInPressArea(event.position);
    std::erase_if(presses, [this](const auto& entry) { return !entry.second || entry.second == this; });
    hold_.letGo();
    touches().releaseFocus(target());

    if (event.phase == TouchPhase::Cancelled) {
        onCancel.emit(event);
    } else if (isRelease) {
        onRelease.emit(event);
        // The conflicting buttons stay pressed, but without an entry their own lift ends in
        // onEnsure.
        std::erase_if(presses, [this](const auto& entry) { return entry.second && conflictsWith(*entry.second); });
    } else {
        onEnsure.emit(event);
    }
    setPressed(false);
}

}  // namespace tolvo::ui
