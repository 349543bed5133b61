#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dragging/mtoucher.h"

namespace tolvo {

/// What the multi-finger draggers share: their objects, each with a tracker, and their listeners.
class Dragger : public Owner {
public:
    void addObject(DisplayObject& object);
    virtual void removeObject(DisplayObject& object);
    std::vector<DisplayObject*> getObjects() const;
    /// The object's place in the list when it was added, from "1". Empty for an object that is not in it.
    std::string mdrag_id(const DisplayObject& object) const;

    /// Listeners hear every event that the dragger handles, in the order they were added.
    Connection addListener(Lifetime owner, std::function<void(const TouchEvent&)> listener);
    virtual void removeListener(Connection listener) { listener.disconnect(); }

    void setDebug(bool isOn) { isDebug_ = isOn; }
    void debug(std::string_view text) const;

    /// Lets go of every object and every listener.
    virtual void removeSelf();

protected:
    struct Entry {
        std::string id;
        Owned<MToucher> tracker;
    };

    virtual Owned<MToucher> newTracker(DisplayObject& object, TouchListener listener) const = 0;
    virtual void touch(const TouchEvent& event) = 0;

    void announce(const TouchEvent& event) { dragged_.emit(event); }
    const std::vector<Entry>& entries() const { return entries_; }
    /// A length on screen in the measure of the object's position, mirroring aside.
    static Vec2 unscaled(Vec2 onScreen, const DisplayObject& object);

private:
    std::vector<Entry> entries_;
    Event<const TouchEvent&> dragged_;
    bool isDebug_ = false;
};

}  // namespace tolvo
