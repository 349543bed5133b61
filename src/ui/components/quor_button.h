#pragma once

#include "ui/components/finger_hold.h"
#include "ui/components/press_component.h"

namespace tolvo {
struct FocusedTouch;
}

namespace tolvo::ui {

struct QUORButtonParams {
    /// The factor on the target's scale while it is pressed.
    double overScale = PressComponent::kDefaultOverScale;
    /// The press area, about the centre of the target's box on screen; without one, that box. In tap mode it is
    /// the tap box instead, about the point that was touched: 200 by 200 without one, and 60 for a side left 0.
    std::optional<Size> region;
    Filter filter;
    /// Tap mode: a finger that leaves the tap box is given up to the view beneath.
    bool tap = false;
    TouchCallback onPress;
    TouchCallback onRelease;
    /// Hears the fingers that pass over an idle button. Never in tap mode.
    TouchCallback onEvent;
};

/// A button for scrolling and paged views, which holds its one finger through the TouchManager. Its release ends
/// the presses of the conflicting buttons at once.
class QUORButton : public PressComponent {
public:
    using Params = QUORButtonParams;

    QUORButton(DisplayObject& target, Params params);

    void enable() override;
    /// Ends a press in progress, without a release.
    void disable() override;

private:
    bool touch(const FocusedTouch& event);
    void beginPress(const TouchEvent& event);
    void follow(Vec2 point);
    void release(const TouchEvent& event);
    void endPress();
    bool isWithinReach(Vec2 point) const;

    Params params_;
    FingerHold hold_;
    /// Where the finger went down, from the target's origin on screen.
    Vec2 startOffset_;
};

}  // namespace tolvo::ui
