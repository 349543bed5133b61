#pragma once

#include <string>

#include "ui/buttons/widget.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::menus {

/// What the menu screens share: their buttons' manners, and the way in and out behind the loading overlay.
class MenuScene : public ui::MyScene {
public:
    /// The scale of a pressed button.
    static constexpr double kPressedScale = 0.95;
    static constexpr double kBarelyPressedScale = 0.98;

protected:
    static constexpr double kButtonBounce = 1.2;

    /// Bounces the button, and then goes to the screen behind the overlay.
    void leaveBy(DisplayObject& button, ui::SceneDescriptor next, double bounce = kButtonBounce);
    /// Gives the screen time to be drawn, and then lifts the overlay that it was entered behind.
    void liftOverlayAfter(double ms);

    enum class TopCorner { Left, Right };
    /// A button of the component kit, tucked into a corner.
    ui::ButtonView& addCornerButton(TopCorner corner, const std::string& picture, ui::ButtonHandler onEvent);
    ui::ButtonView& addBackButton(ui::ButtonHandler onEvent);
    /// The handler of a button that sounds as it is pressed, and on its release leaves for a screen.
    ui::ButtonHandler leadingTo(ui::SceneDescriptor next);
};

using ui::onTap;
/// The handler of a button that both sounds and acts as it is released.
ui::ButtonHandler onTapEnd(std::function<void(ui::ButtonView&)> action);

}  // namespace tolvo::menus
