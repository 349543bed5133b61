/*
 * Switches between tabs by touch or through selectTab(), both of which end in touch(). That
 * updates the current and previous tab first and then runs the callbacks, so they already see the
 * new state.
 */
#include "ui/components/tab_control.h"

#include "engine/display/group.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::ui {

TapControl::TapControl(DisplayObject& target, Params params) : Component(target), params_(std::move(params)) {
    if (params_.tabs.empty() && target.asGroup()) {
        for (DisplayObject* child : target.asGroup()->children()) params_.tabs.emplace_back(child);
    }
    require(!params_.tabs.empty(), "Component tab_control-> Param tabs is empty!");
    // previousTab_ is still null during this first trigger, and is set to the current tab only
    // afterwards.
    selectTab(params_.currentTab ? *params_.currentTab : *params_.tabs.front());
    previousTab_ = currentTab_;
}

void TapControl::enable() {
    disable();
    for (const Handle<DisplayObject>& tab : params_.tabs) {
        if (!tab) continue;
        listeners_.push_back(TouchRecordMgr().addTableListener(
            *tab, *this, [this, tab](const TouchEvent& event) { return touch(*tab, event.phase); }));
    }
}

void TapControl::disable() {
    for (Connection& listener : listeners_) listener.disconnect();
    listeners_.clear();
}

bool TapControl::touch(DisplayObject& tab, TouchPhase phase) {
    // The current tab swallows its touches in every phase and triggers nothing.
    if (currentTab_ == &tab) return true;
    if (phase != params_.triggerPhase) return false;
    previousTab_ = std::exchange(currentTab_, tab);
    const bool isHandled = params_.onTriggered && params_.onTriggered(tab, getPreviousTab());
    for (const Handle<DisplayObject>& other : params_.tabs) {
        // The tab that was just left is among the others, so it gets this call too.
        if (params_.otherTabsCall && other && other != currentTab_) params_.otherTabsCall(*other, getPreviousTab());
    }
    return isHandled;
}

}  // namespace tolvo::ui
