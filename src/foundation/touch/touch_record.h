#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/display/display_object.h"

namespace tolvo {

/// Answers whether it handled the event.
using TouchListener = std::function<bool(const TouchEvent&)>;

/// Keeps every touch from what lies beneath.
inline bool TOUCH_BLOCKER(const TouchEvent&) {
    return true;
}

/// The books of the fingers that are down, and of the object that each went down on.
///
/// A listener added here has each event booked before it hears it: it sees its own finger counted at Began and
/// gone at the end. A finger that no object took is booked under the null target. However a finger ends, and
/// whoever hears of it, it leaves the books.
class TouchRecord : public Owner, public Service<TouchRecord> {
public:
    /// Whether a booked target is of some kind. A listener with a filter hears nothing while two or more fingers
    /// rest on targets of its kind, except the end of a finger whose focus its object holds.
    using Filter = std::function<bool(const DisplayObject&)>;

    TouchRecord();

    /// Adds a listener that ends with `owner`, or with the object. Its fingers' latest events are kept.
    Connection addTableListener(DisplayObject& object, Lifetime owner, TouchListener listener, Filter filter = {});
    Connection addTableListener(DisplayObject& object, TouchListener listener, Filter filter = {});
    /// The same, keeping no events.
    Connection addFunctionListener(DisplayObject& object, TouchListener listener, Filter filter = {});
    /// The wrapped listeners themselves, to listen to the global touches with.
    TouchListener createTableListener(TouchListener listener, Filter filter = {});
    TouchListener createFunctionListener(TouchListener listener, Filter filter = {});

    int getAllTouchCount() const { return static_cast<int>(fingers_.size()); }
    int getTargetTouchCount(const DisplayObject* target) const;
    int getTargetTouchCount(const Filter& accepts) const;
    /// The latest events of the target's fingers, where they are kept, oldest finger first.
    std::vector<TouchEvent> getTargetTouchEvents(const DisplayObject* target) const;

private:
    struct Booking {
        /// Nothing for a finger on no object.
        std::optional<Handle<DisplayObject>> target;
        std::optional<TouchEvent> latest;
        /// A filter turned it away. It still rests on that object, though the event went on to the global listeners.
        bool wasRefused = false;

        bool isOn(const DisplayObject* object) const { return object ? target && *target == object : !target; }
    };

    void book(const TouchEvent& event);
    void keep(const TouchEvent& event);
    bool admits(const TouchEvent& event, const Filter& filter);
    bool onGlobalTouch(const TouchEvent& event);

    std::map<TouchId, Booking> fingers_;
};

inline TouchRecord& TouchRecordMgr() {
    return TouchRecord::get();
}

}  // namespace tolvo
