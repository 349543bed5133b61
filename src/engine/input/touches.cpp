/*
 * Turns queued pointer input into touch and tap events. `queue` only stores; `update` runs each
 * input through `process`, which keeps one `Finger` for each pointer that is down. From there an
 * event goes to the holder of the focus, or else to the objects under the finger and then the
 * global listeners. A lift that still counts as a tap is delivered once more, as a tap, after the
 * finger has been removed.
 */
#include "engine/input/touches.h"

#include <algorithm>
#include <set>

#include "engine/display/group.h"
#include "engine/time/clock.h"

namespace tolvo {
namespace {

/// How far a finger may stray and still tap, in canvas units.
constexpr double kTapSlop = 40;
// The longest time from one tap to the next in a series; exactly 400 still counts.
constexpr double kDoubleTapMs = 400;

// Walks the tree depth first and the children from last to first, so `hits` begins with the
// topmost leaf. The point is mapped into each object's own space on the way down. A transform
// without an inverse, such as a scale of 0, leaves nothing to touch.
void collectLeaves(DisplayObject& object, Vec2 inParent, double parentAlpha, std::vector<DisplayObject*>& hits) {
    if (!object.isVisible && !object.isHitTestable) return;
    const Matrix transform = object.transform();
    if (transform.determinant() == 0) return;
    const Vec2 local = transform.inverse().apply(inParent);
    if (!object.isTouchedAt(local)) return;

    // A hit-testable group takes touches through its children, however transparent it is itself.
    const double alpha = object.isHitTestable ? 1 : parentAlpha * object.alpha();
    // Alpha multiplies on the way down: 0.5 within 0.5 gives 0.25, which can still be touched. A 0
    // bars the leaves below it, unless a hit-testable object on the way sets the value back to 1.
    if (const Group* group = object.asGroup()) {
        const auto children = group->childList();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            collectLeaves(**child, local, alpha, hits);
        }
    } else if (alpha > 0) {
        hits.push_back(&object);
    }
}

/// Offers the event to each object under the finger, then to the global listeners.
template <typename Input>
void offer(Input event, InputEvent<const Input&> DisplayObject::*listeners, InputEvent<const Input&>& global) {
    // The list is made before the first listener runs. Listeners may destroy objects, hence the
    // handles and the test for null.
    for (const Handle<DisplayObject>& object : objectsUnder(event.position)) {
        event.target = object.get();
        if (event.target && (event.target->*listeners).emit(event)) return;
    }
    event.target = nullptr;
    global.emit(event);
}

// The map's key is the source's pointer, not the touch id, so an id has to be searched for.
template <typename Fingers>
auto* findFinger(Fingers& fingers, TouchId id) {
    const auto found = std::ranges::find_if(fingers, [id](const auto& entry) { return entry.second.id == id; });
    return found == fingers.end() ? nullptr : &found->second;
}

}  // namespace

std::vector<Handle<DisplayObject>> objectsUnder(Vec2 position) {
    std::vector<DisplayObject*> leaves;
    collectLeaves(stage(), position, 1, leaves);
    std::vector<Handle<DisplayObject>> objects;
    for (DisplayObject* leaf : leaves) {
        for (DisplayObject* node = leaf; node; node = node->parent()) {
            // An object already listed has its ancestors listed too, so the climb can stop. For
            // leaves A and B, in that order, in a group G on the stage, the result is A, G, stage,
            // B.
            if (std::find(objects.begin(), objects.end(), node) != objects.end()) break;
            objects.emplace_back(node);
        }
    }
    return objects;
}

bool sendTouch(DisplayObject& target, TouchEvent event) {
    event.target = &target;
    return target.isAlive() && target.touch.emit(event);
}

void Touches::setFocus(DisplayObject& holder, TouchId finger) {
    if (Finger* found = findFinger(fingers_, finger)) found->focus = holder;
}

void Touches::releaseFocus(TouchId finger) {
    if (Finger* found = findFinger(fingers_, finger)) found->focus.reset();
}

void Touches::releaseFocus(const DisplayObject& holder) {
    for (auto& [pointer, finger] : fingers_) {
        if (finger.focus == &holder) finger.focus.reset();
    }
    if (stageFocus_ == &holder) stageFocus_.reset();
}

DisplayObject* Touches::focusOf(TouchId finger) const {
    const Finger* found = findFinger(fingers_, finger);
    return found && found->focus ? found->focus.get() : stageFocus_.get();
}

bool Touches::isDown(TouchId finger) const {
    return findFinger(fingers_, finger) != nullptr;
}

std::vector<TouchId> Touches::fingersDown() const {
    std::vector<TouchId> ids;
    for (const auto& [pointer, finger] : fingers_) ids.push_back(finger.id);
    // Each finger's id is one above the last one's.
    std::ranges::sort(ids);
    return ids;
}

void Touches::queue(PointerId pointer, TouchPhase phase, Vec2 position) {
    // Looks for this pointer's own latest input, so the moves of two fingers that alternate still
    // shrink to one each. A press or lift in between keeps the moves before and after it apart.
    const auto last = std::ranges::find(queue_.rbegin(), queue_.rend(), pointer, &Input::pointer);
    if (phase == TouchPhase::Moved && last != queue_.rend() && last->phase == TouchPhase::Moved) {
        last->position = position;
    } else {
        queue_.push_back({pointer, phase, position});
    }
}

void Touches::cancelAll() {
    std::set<PointerId> pointers;
    for (const auto& [pointer, finger] : fingers_) pointers.insert(pointer);
    // A finger whose press is still queued is not in `fingers_` yet, so the queue is searched as
    // well. The set gives each pointer one cancel, and `process` ignores a cancel that finds no
    // finger.
    for (const Input& input : queue_) pointers.insert(input.pointer);
    for (const PointerId pointer : pointers) queue(pointer, TouchPhase::Cancelled, {});
}

void Touches::noteStall(double lostMs) {
    lostMs_ += lostMs;
    // Only input already waiting is marked late. Stalls of 100 and 50 ms before the next `update`
    // add up to 150.
    for (Input& input : queue_) input.lateMs += lostMs;
}

void Touches::update() {
    // The queue is emptied first, so input that a listener adds waits for the next `update` and
    // does not disturb this loop.
    for (const Input& input : std::exchange(queue_, {})) {
        // A pointer that goes down twice lost its lift on the way.
        if (input.phase == TouchPhase::Began) guarded([&] { process({input.pointer, TouchPhase::Cancelled}); });
        guarded([&] { process(input); });
    }
}

void Touches::process(const Input& input) {
    if (input.phase == TouchPhase::Began) fingers_[input.pointer] = {.id = ++lastId_, .start = input.position};
    const auto found = fingers_.find(input.pointer);
    // Moves of a mouse with no button down end here, as does the lift of a finger already
    // cancelled.
    if (found == fingers_.end()) return;

    Finger& finger = found->second;
    // A cancel carries no position of its own, so the event reports the last one known.
    if (input.phase != TouchPhase::Cancelled) finger.position = input.position;
    // Measured from where the finger went down; exactly 40 units still taps. Once lost, the tap
    // does not come back when the finger returns.
    if (distance(finger.start, finger.position) > kTapSlop) finger.isTap = false;
    const TouchEvent event{.phase = input.phase,
                           .id = finger.id,
                           .position = finger.position,
                           .start = finger.start,
                           .time = gameClock().now() + lostMs_,
                           .lateMs = input.lateMs};
    deliver(event);
    if (!event.isOver()) return;

    const bool isTap = finger.isTap && event.phase == TouchPhase::Ended;
    // The finger goes after its last touch event, which still needs its focus, and before
    // `fingerEnded` and the tap, whose listeners find it no longer down.
    fingers_.erase(found);
    fingerEnded.emit(event);
    if (isTap) deliverTap(event.position, event.time);
}

void Touches::deliver(TouchEvent event) {
    if (DisplayObject* holder = focusOf(event.id)) {
        // The holder's answer is ignored: what it does not handle goes to nobody else.
        sendTouch(*holder, event);
    } else {
        offer(event, &DisplayObject::touch, touch);
    }
}

void Touches::deliverTap(Vec2 position, double now) {
    // Compared with the previous tap, not the first: taps in one place at 0, 300 and 600 ms count
    // 1, 2 and 3, and one at 1100 starts again at 1. A focus plays no part in who gets the tap.
    const bool follows = now - lastTap_.time <= kDoubleTapMs && distance(position, lastTap_.position) <= kTapSlop;
    lastTap_ = {position, now, follows ? lastTap_.numTaps + 1 : 1};
    offer(TapEvent{position, lastTap_.numTaps}, &DisplayObject::tap, tap);
}

}  // namespace tolvo
