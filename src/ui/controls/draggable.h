#pragma once

#include "ui/components/press_component.h"
#include "ui/controls/control.h"

namespace tolvo::ui {

struct DraggableParams {
    TouchCallback onBegan;
    TouchCallback onMoved;
    /// Not for a cancelled finger.
    TouchCallback onEnded;
};

/// Moves its target with a finger. The touch that starts the drag goes on to what lies beneath.
class Draggable : public Control {
public:
    using Params = DraggableParams;

    Draggable(DisplayObject& target, Params params) : Control(target), params_(std::move(params)) {}

private:
    bool onGrab(const TouchEvent& event) override;
    void onMove(const TouchEvent& event) override;
    void onLift(const TouchEvent& event) override;

    Params params_;
    Vec2 lastPoint_;
};

}  // namespace tolvo::ui
