#pragma once

#include <vector>

#include "engine/time/tweens.h"

namespace tolvo {

/// The tweens of one owner, so that it can pause or cancel them together. Keep it as a member, made with its
/// owner: `TransitionManager transMgr{*this};`. A tween ends with the registry or with its target.
class TransitionManager : public Owner {
public:
    using Owner::Owner;

    Transition add(Owner& target, Tween tween);
    /// Jumps to the given values at once and moves back to the present ones.
    Transition addFrom(Owner& target, Tween tween);

    /// Cancels this registry's tweens of `target`, and no others.
    void cancel(const Owner& target);
    void cancel(const Transition& transition) { transition.cancel(); }

    /// Each of the three answers whether it had anything to do. A tween added during a pause runs.
    bool cancelAll();
    bool pauseAll();
    bool resumeAll();

    int goingOn() const;
    bool paused() const { return paused_; }

private:
    Transition keep(const Transition& transition);

    std::vector<Transition> transitions_;
    bool paused_ = false;
};

}  // namespace tolvo
