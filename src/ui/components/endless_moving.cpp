/*
 * Moves a group by a fixed step on each frame and re-queues the children that have left the
 * screen. The move comes last in step(), so a child that it carries off the screen is re-queued on
 * the next frame.
 */
#include "ui/components/endless_moving.h"

#include "engine/display/group.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"

namespace tolvo::ui {
namespace {

/// Hides the seam between two neighbours.
constexpr double kOverlap = 10;

}  // namespace

EndlessMoving::EndlessMoving(DisplayObject& target, Params params) : Component(target), params_(params) {
    require(target.asGroup() != nullptr, "EndlessMoving component must be add to a displayGroupObject");
}

void EndlessMoving::enable() {
    disable();
    stepping_ = gameClock().enterFrame.listen(*this, [this] { step(); });
}

void EndlessMoving::step() {
    Group& row = *target().asGroup();
    const auto joinAt = [&row](DisplayObject& child, double edge, int side) {
        // With the row's right edge at 500, a child 100 wide and an overlap of 10 on screen, x
        // becomes 500 + 50 - 10 = 540.
        child.setX(row.contentToLocal({edge + side * (child.contentWidth() / 2 - ppi(kOverlap)), 0}).x);
    };
    for (const auto& child : row.childList()) {
        // The row's edge is read again for each child, so several that leave together line up one
        // behind another.
        if (child->contentBounds().xMax < screen().L) joinAt(*child, row.contentBounds().xMax, 1);
    }
    for (const auto& child : row.childList()) {
        if (child->contentBounds().xMin > screen().R) joinAt(*child, row.contentBounds().xMin, -1);
    }
    row.translate({std::abs(params_.speed) * params_.direction, 0});
}

}  // namespace tolvo::ui
