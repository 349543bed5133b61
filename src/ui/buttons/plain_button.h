#pragma once

#include "ui/buttons/button_view.h"
#include "ui/components/component.h"
#include "ui/components/finger_hold.h"

namespace tolvo::ui {

/// Makes fingers on the object count for the rule of two fingers: while two rest on marked objects, plain buttons
/// ignore them, so a child cannot press two at once.
void markAsButton(DisplayObject& object);

/// The object last pressed within a container, or null. A container that scrolls asks for it.
DisplayObject* focusChild(const DisplayObject& container);
void setFocusChild(DisplayObject& container, DisplayObject* child);
/// Forgets the container's focus child, and takes the pressed look off it if it is a plain button in tap mode.
void resetFocusChild(DisplayObject& container);

/// The touch handling of a ButtonView of type Plain.
class PlainButton : public Component {
public:
    /// The options are the view's own.
    PlainButton(ButtonView& view, const ButtonOptions& options) : Component(view), view_(view), options_(options) {}

    /// A touch that the button held is over, in whatever way. Not in tap mode.
    Event<> touchEnded;

    void enable() override;
    void disable() override { listener_.disconnect(); }
    /// In tap mode, takes the pressed look off.
    void reset();

private:
    bool touch(const TouchEvent& event);
    bool touchInTapMode(const TouchEvent& event);
    bool beginPress(const TouchEvent& event);
    bool endPress(const TouchEvent& event);
    bool notify(ButtonPhase phase, const Responder<TouchEvent>& fallback, const TouchEvent& event);
    bool hearsReleases() const { return view_.onEvent || options_.onRelease; }
    void setPressed(bool isOn);
    void playSound() const;

    ButtonView& view_;
    const ButtonOptions& options_;
    Connection listener_;
    FingerHold hold_;
};

}  // namespace tolvo::ui
