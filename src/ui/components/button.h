#pragma once

#include "ui/components/finger_hold.h"
#include "ui/components/press_component.h"

namespace tolvo::ui {

struct ButtonParams {
    /// The factor on the target's scale while it is pressed.
    double overScale = PressComponent::kDefaultOverScale;
    /// The press area, about the centre of the target's box on screen. Without one, that box.
    std::optional<Size> region;
    Filter filter;
    /// Listeners for the events of the same meaning.
    TouchCallback onPress;
    TouchCallback onRelease;
    TouchCallback ensure;
    TouchCallback onCancel;
};

/// Makes any object a button that keeps its finger wherever it goes. A press ends in one of three events.
class Button : public PressComponent {
public:
    using Params = ButtonParams;

    Button(DisplayObject& target, Params params);

    Event<const TouchEvent&> onPress;
    /// The finger lifted inside.
    Event<const TouchEvent&> onRelease;
    /// The finger lifted outside, or after a conflicting button's release.
    Event<const TouchEvent&> onEnsure;
    Event<const TouchEvent&> onCancel;

    void enable() override;
    /// A press in progress is cancelled when its finger ends.
    void disable() override { listener_.disconnect(); }
    /// Cancels the press in progress, if there is one.
    void cancel();
    bool isFocused() const { return hold_.isHeld(); }

private:
    bool touch(const TouchEvent& event);
    void beginPress(const TouchEvent& event);
    void endPress(const TouchEvent& event);

    Connection listener_;
    FingerHold hold_;
};

}  // namespace tolvo::ui
