#pragma once

#include <functional>
#include <vector>

#include "ui/components/component.h"

namespace tolvo::ui {

struct TapControlParams {
    /// Without any, the target's children.
    std::vector<Handle<DisplayObject>> tabs;
    /// Without one, the first.
    Handle<DisplayObject> currentTab;
    TouchPhase triggerPhase = TouchPhase::Began;
    /// A tab became current; `previous` is null the first time. Answers whether the touch is kept from what lies
    /// beneath.
    std::function<bool(DisplayObject& tab, DisplayObject* previous)> onTriggered;
    /// Then this, for each of the others.
    std::function<void(DisplayObject& tab, DisplayObject* previous)> otherTabsCall;
};

/// A group of tabs, one of which is always current.
class TapControl : public Component {
public:
    using Params = TapControlParams;

    /// Triggers the current tab at once. Throws when there are no tabs.
    TapControl(DisplayObject& target, Params params);

    void enable() override;
    void disable() override;

    /// As a touch on it would.
    void selectTab(DisplayObject& tab) { touch(tab, params_.triggerPhase); }
    DisplayObject* getCurrentTab() const { return currentTab_.get(); }
    /// At first the current one.
    DisplayObject* getPreviousTab() const { return previousTab_.get(); }

private:
    bool touch(DisplayObject& tab, TouchPhase phase);

    Params params_;
    std::vector<Connection> listeners_;
    Handle<DisplayObject> currentTab_;
    Handle<DisplayObject> previousTab_;
};

}  // namespace tolvo::ui
