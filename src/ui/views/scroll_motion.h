#pragma once

#include "engine/display/group.h"
#include "foundation/registries/timer_manager.h"
#include "foundation/registries/transition_manager.h"

namespace tolvo::ui {

enum class Axis { Horizontal, Vertical };

constexpr double along(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr double along(Axis axis, Size size) {
    return along(axis, Vec2{size.width, size.height});
}

/// A move of `length` along the axis.
constexpr Vec2 stepAlong(Axis axis, double length) {
    return axis == Axis::Horizontal ? Vec2{length, 0} : Vec2{0, length};
}

/// A tween that takes its target to `place` on the axis.
Tween tweenAlong(Axis axis, double place, Tween tween);

/// The room before a list's first item and after its last. It may be negative, to close a gap.
struct Padding {
    double leading = 0;
    double trailing = 0;
};

/// How the content of a list moves in its window: after a finger, on by itself, and back to rest at an end.
class ScrollMotion : public Owner {
public:
    /// The window and the padding outlive the motion; the padding is read afresh at each step.
    ScrollMotion(const Container& window, Axis axis, const Padding& padding);

    /// Takes `content`, a child of the window, as lying at the leading end, padding aside.
    void reset(Group& content);

    /// A finger takes hold, and the content stops coasting.
    void grab();
    /// Follows the finger's move, with a drag where the content no longer fills the window.
    void pull(double distance);
    /// Coasts on at the speed of the last pull, or slides back from beyond an end.
    void release();

    /// Jumps to the trailing end, and after `delay` slides to the leading one.
    void roll(double delay, double time, Callback done);
    bool isRolling() const { return roll_.isActive(); }

private:
    /// The room between the window's edge and the content's at each end; negative where the content overhangs.
    Padding gaps() const;
    /// Where the content rests at the end that it has passed; nothing between the ends.
    std::optional<double> restPassed() const;
    double leadingRest() const { return initPos_ + padding_.leading; }
    double trailingRest() const;
    void coast(double releaseSpeed);
    void settle();

    const Container& window_;
    const Axis axis_;
    const Padding& padding_;
    TimerManager timerMgr_{*this};
    TransitionManager transMgr_{*this};
    Handle<Group> content_;
    double initPos_ = 0;
    /// By how much the content is longer than the window; negative when it is shorter.
    double overflow_ = 0;
    /// Units a tick.
    double speed_ = 0;
    Transition roll_;
};

}  // namespace tolvo::ui
