#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/service.h"
#include "engine/display/display_object.h"

namespace tolvo {

struct FocusedTouch : TouchEvent {
    /// The event came to `target` because that holds the finger's focus, wherever the finger is.
    bool isFocused = false;
};

/// Hears a view's touches before the view's listeners do, and may hold them back.
class GestureManager : public Owner {
public:
    Handle<DisplayObject> view;
    /// Holds back Began and Moved.
    bool shouldDelayBeganTouches = false;
    bool shouldDelayEndedTouches = false;

    virtual void touch(const FocusedTouch& event) = 0;
};

/// A focus for each finger that, unlike the engine's, leaves the event on its way down the objects under the
/// finger: a button can give a finger up to the list that it lies in.
///
/// A focused finger's event goes to its holder's listeners whenever it reaches a registered object or the global
/// touches. If something else swallows the lift, the holder hears Cancelled. The focus ends with the finger.
class TouchFocus : public Owner, public Service<TouchFocus> {
public:
    using Listener = std::function<bool(const FocusedTouch&)>;

    TouchFocus();

    /// Adds the listener of `owner`, unless it has one on this object already. The owner defaults to the object.
    void registerObject(DisplayObject& object, const Lifetime& owner, Listener listener);
    void registerObject(DisplayObject& object, Listener listener);
    /// Removes the listener, which first hears Cancelled for each finger that the object holds.
    void unregister(DisplayObject& object, const Lifetime& owner);
    void unregister(DisplayObject& object) { unregister(object, object); }

    /// A view has at most one.
    void registerGestureMgr(GestureManager& manager);
    void unregisterGestureMgr(GestureManager& manager);

    /// Takes the finger from whoever holds it. Does nothing for an id that is not a finger now down.
    void setFocus(DisplayObject& object, TouchId finger);
    void unsetFocus(TouchId finger) { focus_.erase(finger); }
    /// Nobody is told.
    void clearAllFocus() { focus_.clear(); }

    DisplayObject* getFocusTarget(TouchId finger) const;
    bool canFocus(TouchId finger, const DisplayObject& object) const;
    std::vector<TouchId> getActiveTouches(const DisplayObject& object) const;
    int getActiveTouchesCount(const DisplayObject& object) const;

private:
    class Registration;

    struct Focus {
        Handle<DisplayObject> holder;
        bool hasHeardEnd = false;
    };

    Registration& registrationOf(DisplayObject& object);
    bool dispatch(const TouchEvent& event);
    void onFingerEnded(TouchEvent event);

    std::map<TouchId, Focus> focus_;
};

inline TouchFocus& TouchManager() {
    return TouchFocus::get();
}

}  // namespace tolvo
