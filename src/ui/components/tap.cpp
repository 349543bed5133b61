/*
 * Judges taps by polling, since the list may take the finger's focus and with it the later events.
 * begin() records the finger in TapBooks and starts a timer for it; poll() then compares the
 * target's position with the recorded Began and waits for the lift to be noted.
 */
#include "ui/components/tap.h"

#include "foundation/touch/touch_record.h"
#include "ui/components/tap_books.h"

namespace tolvo::ui {
namespace {

constexpr double kPollMs = 10;

}  // namespace

Tap::Tap(DisplayObject& target, Params params) : Component(target), region_(params.region) {
    if (params.onTapBegan) onTapBegan.listen(*this, std::move(params.onTapBegan));
    if (params.onTapEnded) onTapEnded.listen(*this, std::move(params.onTapEnded));
    if (params.onTapCancelled) onTapCancelled.listen(*this, std::move(params.onTapCancelled));
    // Each cancel() takes its own poll out of the map, which is what ends this loop.
    target.removing.listen(*this, [this] {
        while (!polls_.empty() && TapBooks::find()) cancel(polls_.begin()->first);
    });
}

void Tap::enable() {
    disable();
    listener_ = TouchRecordMgr().addTableListener(target(), *this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) begin(event);
        if (event.isOver()) TapBooks::get().noteLift(event.id);
        return false;
    });
}

void Tap::begin(const TouchEvent& event) {
    TapBooks& books = TapBooks::get();
    books.eidDictionary[event.id] = TapState::Down;
    (books.eidUpdate[event.id] = event).target = nullptr;
    const Vec2 startOffset = event.position - target().localToContent();
    stopPolling(event.id);
    polls_[event.id] =
        timers().ticks(*this, kPollMs, [=, this, finger = event.id](const TimerEvent&) { poll(finger, startOffset); });
    onTapBegan.emit(*this);
}

void Tap::poll(TouchId finger, Vec2 startOffset) {
    const TapBooks& books = TapBooks::get();
    const auto began = books.eidUpdate.find(finger);
    const Bounds box = Bounds::around(target().localToContent() + startOffset, region_);
    // The finger's starting point is tested, not its present one. With a region of 60 by 60, a
    // target that has moved 40 sideways is cancelled, as the box reaches 30 each way.
    if (began == books.eidUpdate.end() || !box.contains(began->second.position)) return cancel(finger);
    // Still listed means still down; once the entry is gone with the Began still there, the lift
    // was heard and the tap counts.
    if (books.eidDictionary.contains(finger)) return;
    stopPolling(finger);
    onTapEnded.emit(*this);
}

void Tap::cancel(TouchId finger) {
    auto& states = TapBooks::get().eidDictionary;
    // Only an existing entry is marked, as a new one would make a lifted finger look down.
    if (states.contains(finger)) states[finger] = TapState::Cancelled;
    stopPolling(finger);
    onTapCancelled.emit(*this);
}

void Tap::stopPolling(TouchId finger) {
    if (const auto poll = polls_.extract(finger)) poll.mapped().cancel();
}

}  // namespace tolvo::ui
