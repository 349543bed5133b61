#include "foundation/touch/touch_manager.h"

#include <algorithm>

#include "engine/input/touches.h"

namespace tolvo {

/// What the manager knows of one object. It is attached to the object, and so goes with it.
class TouchFocus::Registration : public Owner {
public:
    Connection dispatcher;
    Handle<GestureManager> gestures;

    void add(const Lifetime& owner, Listener listener) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.connection.isConnected(); });
        if (std::ranges::find(entries_, owner, &Entry::owner) != entries_.end()) return;
        const Connection connection = listeners_.listen(owner, listener);
        entries_.push_back({owner, std::move(listener), connection});
    }

    /// Removes the owner's listener and gives it back; an empty one when there was none.
    Listener take(const Lifetime& owner) {
        const auto found = std::ranges::find(entries_, owner, &Entry::owner);
        if (found == entries_.end() || !found->connection.isConnected()) return {};
        found->connection.disconnect();
        return found->listener;
    }

    bool isUnused() const { return listeners_.empty() && !gestures; }

    bool deliver(const FocusedTouch& event) {
        GestureManager* manager = gestures.get();
        if (!manager) return listeners_.emit(event);
        manager->touch(event);
        const bool isDelayed = event.isOver() ? manager->shouldDelayEndedTouches : manager->shouldDelayBeganTouches;
        if (!isDelayed) listeners_.emit(event);
        return true;
    }

private:
    struct Entry {
        Lifetime owner;
        Listener listener;
        Connection connection;
    };

    InputEvent<const FocusedTouch&> listeners_;
    std::vector<Entry> entries_;
};

TouchFocus::TouchFocus() {
    touches().touch.listen(*this, [this](const TouchEvent& event) { return dispatch(event); });
    touches().fingerEnded.listen(*this, [this](const TouchEvent& event) { onFingerEnded(event); });
}

void TouchFocus::registerObject(DisplayObject& object, const Lifetime& owner, Listener listener) {
    registrationOf(object).add(owner, std::move(listener));
}

void TouchFocus::registerObject(DisplayObject& object, Listener listener) {
    registerObject(object, object, std::move(listener));
}

void TouchFocus::unregister(DisplayObject& object, const Lifetime& owner) {
    auto* registration = object.attached<Registration>();
    if (!registration) return;
    const Listener listener = registration->take(owner);
    if (registration->isUnused()) object.detach(*registration);
    if (!listener) return;
    for (const TouchId finger : getActiveTouches(object)) {
        listener({{.phase = TouchPhase::Cancelled, .id = finger, .target = &object}, true});
    }
}

void TouchFocus::registerGestureMgr(GestureManager& manager) {
    Registration& registration = registrationOf(*manager.view);
    require(!registration.gestures, "the view has a gesture manager already");
    registration.gestures = manager;
}

void TouchFocus::unregisterGestureMgr(GestureManager& manager) {
    auto* registration = manager.view ? manager.view->attached<Registration>() : nullptr;
    if (!registration || registration->gestures != &manager) return;
    registration->gestures.reset();
    if (registration->isUnused()) manager.view->detach(*registration);
}

void TouchFocus::setFocus(DisplayObject& object, TouchId finger) {
    if (touches().isDown(finger)) focus_[finger] = {.holder = object};
}

DisplayObject* TouchFocus::getFocusTarget(TouchId finger) const {
    const auto found = focus_.find(finger);
    return found == focus_.end() ? nullptr : found->second.holder.get();
}

bool TouchFocus::canFocus(TouchId finger, const DisplayObject& object) const {
    const DisplayObject* holder = getFocusTarget(finger);
    return !holder || holder == &object;
}

std::vector<TouchId> TouchFocus::getActiveTouches(const DisplayObject& object) const {
    std::vector<TouchId> fingers;
    for (const auto& [finger, focus] : focus_) {
        if (focus.holder == &object) fingers.push_back(finger);
    }
    return fingers;
}

int TouchFocus::getActiveTouchesCount(const DisplayObject& object) const {
    return static_cast<int>(getActiveTouches(object).size());
}

TouchFocus::Registration& TouchFocus::registrationOf(DisplayObject& object) {
    auto& registration = object.attachOnce<Registration>();
    if (!registration.dispatcher.isConnected()) {
        registration.dispatcher = object.touch.listen(registration, std::bind_front(&TouchFocus::dispatch, this));
    }
    return registration;
}

bool TouchFocus::dispatch(const TouchEvent& event) {
    FocusedTouch routed{event};
    if (DisplayObject* holder = getFocusTarget(event.id)) {
        routed.target = holder;
        routed.isFocused = true;
        focus_[event.id].hasHeardEnd = event.isOver();
    }
    auto* registration = routed.target ? routed.target->attached<Registration>() : nullptr;
    return registration && registration->deliver(routed);
}

void TouchFocus::onFingerEnded(TouchEvent event) {
    if (const auto found = focus_.find(event.id); found != focus_.end() && !found->second.hasHeardEnd) {
        event.phase = TouchPhase::Cancelled;
        dispatch(event);
    }
    unsetFocus(event.id);
}

}  // namespace tolvo
