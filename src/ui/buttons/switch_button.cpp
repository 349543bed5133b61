/*
 * Stacks button views in one group and keeps one of them visible, with curIdx_ as its index. Each
 * change of member goes through setDefault, whether it comes from a caller or from the handlers
 * that the constructor wraps around the members' own.
 */
#include "ui/buttons/switch_button.h"

#include "engine/time/tweens.h"
#include "foundation/graphics/display_ext.h"

namespace tolvo::ui {
namespace {

constexpr double kPopStartScale = 0.1;
constexpr double kPopMs = 200;

}  // namespace

SwitchButton::SwitchButton(SwitchOptions options) : popsIn_(options.swicthMode) {
    for (ButtonOptions& member : options.members) {
        if (&member != &options.members.back()) {
            member.onEvent = [this, advances = options.autoSwitch, own = member.onEvent](const ButtonEvent& event) {
                // The step comes before the member's own handler, which therefore sees the new
                // index: after a release on member 0, curIdx is already 1.
                if (advances && event.phase == ButtonPhase::Release) switchToNext();
                return own(event);
            };
        }
        members_.emplace_back(add<ButtonView>(std::move(member)));
    }
    // An empty list of members throws here, as there is no index 0.
    member(0).toFront();
    setDefault(0);
}

ButtonView& SwitchButton::member(int index) const {
    require(index >= 0 && index < std::ssize(members_), "the switch button has no member {}", index);
    return *members_[index];
}

void SwitchButton::switchToNext() {
    if (curIdx_ + 1 == std::ssize(members_)) return;
    setDefault(curIdx_ + 1);
    if (!popsIn_) return;
    member(curIdx_).setScale(kPopStartScale);
    tweens().to(member(curIdx_), {.time = kPopMs, .xScale = 1, .yScale = 1});
}

void SwitchButton::switchBack() {
    if (curIdx_ == 0) return;
    setDefault(curIdx_ - 1);
    display::cancelAllTouchEvent(*this);
}

void SwitchButton::setDefault(int index) {
    // The lookup comes first so that a bad index throws before any visibility or curIdx_ has
    // changed.
    const ButtonView& shown = member(index);
    for (const Handle<ButtonView>& each : members_) each->isVisible = each == &shown;
    curIdx_ = index;
}

void SwitchButton::setTouchable(bool isTouchable) const {
    for (const Handle<ButtonView>& each : members_) each->stopReceiveTouchEvent = !isTouchable;
}

}  // namespace tolvo::ui
