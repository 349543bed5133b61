/*
 * Starts tweens bound to both their target and this registry, and keeps their handles in one list
 * for the calls that act on them together. The paused flag remembers the last of those calls and
 * has no effect on tweens added later.
 */
#include "foundation/registries/transition_manager.h"

#include <algorithm>

namespace tolvo {

Transition TransitionManager::add(Owner& target, Tween tween) {
    return keep(tweens().to(target, std::move(tween), lifetime()));
}

Transition TransitionManager::addFrom(Owner& target, Tween tween) {
    return keep(tweens().from(target, std::move(tween), lifetime()));
}

void TransitionManager::cancel(const Owner& target) {
    // Cancelled handles stay in the list, which keeps the loop valid; the next tween added sweeps
    // them out.
    for (const Transition& transition : transitions_) {
        if (transition.moves(target)) transition.cancel();
    }
}

bool TransitionManager::cancelAll() {
    // Counted before cancelling, since afterwards the list is empty.
    const bool hadAny = goingOn() > 0;
    std::ranges::for_each(std::exchange(transitions_, {}), &Transition::cancel);
    paused_ = false;
    return hadAny;
}

bool TransitionManager::pauseAll() {
    // Sets the flag and reads its old value in one step. A second pause in a row ends here, so a
    // tween added after the first one is left running.
    if (std::exchange(paused_, true)) return false;
    std::ranges::for_each(transitions_, &Transition::pause);
    return true;
}

bool TransitionManager::resumeAll() {
    if (!std::exchange(paused_, false)) return false;
    std::ranges::for_each(transitions_, &Transition::resume);
    return true;
}

int TransitionManager::goingOn() const {
    return static_cast<int>(std::ranges::count_if(transitions_, &Transition::isActive));
}

Transition TransitionManager::keep(const Transition& transition) {
    std::erase_if(transitions_, [](const Transition& kept) { return !kept.isActive(); });
    return transitions_.emplace_back(transition);
}

}  // namespace tolvo
