/*
 * Ends owners in a fixed order: onEnd() runs first, then the attachments go, the latest first, and
 * only then is hasEnded set. Retire does this when an Owned pointer lets go, and leaves the
 * freeing to the EventLoop.
 */
#include "engine/core/owner.h"

#include <algorithm>

#include "engine/core/event_loop.h"
#include "engine/core/guard.h"

namespace tolvo {

void Retire::operator()(Owner* owner) const {
    // Without a loop, the object is freed on return.
    std::unique_ptr<Owner> remains(owner);
    owner->end();
    if (EventLoop* loop = EventLoop::find()) loop->freeAtEndOfFrame(std::move(remains));
}

Owner::Owner() {
    lifetime_.state_ = std::make_shared<Lifetime::State>();
}

Owner::Owner(const Lifetime& within) : Owner() {
    lifetime_.state_->hasEnded = !within.isAlive();
    // Through this link isAlive() sees the outer owner end later on.
    lifetime_.state_->within = within.state_;
}

// onEnd() is not called from here; attachments still held end as the members are destroyed.
Owner::~Owner() {
    lifetime_.state_->hasEnded = true;
}

void Owner::detach(Owner& attachment) {
    const auto found = std::ranges::find(attachments_, &attachment, &Owned<Owner>::get);
    if (found == attachments_.end()) return;
    // It ends on leaving this scope, when the list is in order again.
    const Owned<Owner> leaving = std::move(*found);
    attachments_.erase(found);
}

void Owner::end() {
    if (std::exchange(isEnding_, true)) return;
    guarded([this] { onEnd(); });
    while (!attachments_.empty()) detach(*attachments_.back());
    lifetime_.state_->hasEnded = true;
}

Owner& Owner::keep(Owned<Owner> attachment) {
    require(isAlive(), "cannot attach to an object that is gone");
    return *attachments_.emplace_back(std::move(attachment));
}

}  // namespace tolvo
