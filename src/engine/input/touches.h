#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/display/display_object.h"
#include "engine/input/touch_event.h"

namespace tolvo {

/// How the source of input tells its fingers apart. It may use the same number for the next touch.
using PointerId = std::int64_t;

/// Turns pointer input into touch and tap events and delivers them.
///
/// An event goes to the topmost object under the finger, then to that object's ancestors, then to what lies
/// beneath, and last to the global listeners, until one of those handles it. An event of a finger with a
/// focus goes to the holder alone.
class Touches : public Service<Touches> {
public:
    /// The global listeners: they hear what no object handled.
    InputEvent<const TouchEvent&> touch;
    InputEvent<const TapEvent&> tap;
    /// Every finger's Ended or Cancelled, after its delivery and whoever handled it.
    Event<const TouchEvent&> fingerEnded;

    /// Sends the finger's later events to `holder` until the finger or the holder ends, or the focus is given
    /// elsewhere. Does nothing for an id that is not a finger now down.
    void setFocus(DisplayObject& holder, TouchId finger);
    void releaseFocus(TouchId finger);
    /// Releases every focus that `holder` has, that of the stage included.
    void releaseFocus(const DisplayObject& holder);
    /// Sends the events of every finger without a focus of its own to `holder`.
    void setStageFocus(DisplayObject& holder) { stageFocus_ = holder; }
    DisplayObject* focusOf(TouchId finger) const;
    bool isDown(TouchId finger) const;
    /// The fingers now down, in the order they went down.
    std::vector<TouchId> fingersDown() const;

    /// Input, in canvas units. It waits for the next `update`; of a finger's moves in a row the last counts.
    void queue(PointerId pointer, TouchPhase phase, Vec2 position);
    /// Queues a cancel for every finger that is down.
    void cancelAll();
    /// The game stood still for `lostMs` longer than it catches up: what is queued now reaches it that late, and the
    /// events' time runs on by as much.
    void noteStall(double lostMs);
    void update();

private:
    struct Input {
        PointerId pointer = 0;
        TouchPhase phase = TouchPhase::Began;
        Vec2 position;
        double lateMs = 0;
    };

    struct Finger {
        TouchId id = kNoFinger;
        Vec2 start;
        Vec2 position;
        bool isTap = true;
        Handle<DisplayObject> focus;
    };

    struct LastTap {
        Vec2 position;
        double time = 0;
        int numTaps = 0;
    };

    void process(const Input& input);
    void deliver(TouchEvent event);
    void deliverTap(Vec2 position, double time);

    std::vector<Input> queue_;
    std::map<PointerId, Finger> fingers_;
    Handle<DisplayObject> stageFocus_;
    LastTap lastTap_;
    TouchId lastId_ = kNoFinger;
    /// What the game gave up in all its stalls.
    double lostMs_ = 0;
};

inline Touches& touches() {
    return Touches::get();
}

/// Gives a made-up event to the touch listeners of `target` alone. True when one handled it.
bool sendTouch(DisplayObject& target, TouchEvent event);

/// The objects that a finger at `position` reaches, each once, in the order they are offered its event.
std::vector<Handle<DisplayObject>> objectsUnder(Vec2 position);

}  // namespace tolvo
