#pragma once

#include "ui/components/component.h"

namespace tolvo::ui {

struct EndlessMovingParams {
    /// -1 is leftwards and 1 rightwards.
    int direction = -1;
    /// Units a frame; its sign does not count.
    double speed = 0;
};

/// Scrolls a group sideways for ever: a child that leaves the screen joins the other end of the row.
class EndlessMoving : public Component {
public:
    using Params = EndlessMovingParams;

    /// Throws for a target that is no group.
    EndlessMoving(DisplayObject& target, Params params);

    void enable() override;
    void disable() override { stepping_.disconnect(); }

private:
    void step();

    Params params_;
    Connection stepping_;
};

}  // namespace tolvo::ui
