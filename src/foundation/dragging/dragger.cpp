/*
 * Keeps one tracker for each added object and passes what the trackers hear to the derived
 * dragger's `touch`. That class also makes the trackers, and calls `announce` to reach the
 * listeners.
 */
#include "foundation/dragging/dragger.h"

#include "foundation/helpers/display_tree.h"
#include "foundation/log/logger.h"

namespace tolvo {

void Dragger::addObject(DisplayObject& object) {
    // Entries whose object is gone are dropped first, so that they do not count towards the new
    // id.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.tracker->getObject(); });
    // The handle is checked at each event, so a tracker that outlasts the dragger does not call
    // into a dead object.
    Owned<MToucher> tracker = newTracker(object, [dragger = Handle(*this)](const TouchEvent& event) {
        if (dragger) dragger->touch(event);
        return false;
    });
    entries_.push_back({std::to_string(entries_.size() + 1), std::move(tracker)});
}

void Dragger::removeObject(DisplayObject& object) {
    // An object that was added twice loses both its entries here.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.tracker->getObject() == &object; });
}

std::vector<DisplayObject*> Dragger::getObjects() const {
    std::vector<DisplayObject*> objects;
    for (const Entry& entry : entries_) {
        if (DisplayObject* object = entry.tracker->getObject()) objects.push_back(object);
    }
    return objects;
}

std::string Dragger::mdrag_id(const DisplayObject& object) const {
    for (const Entry& entry : entries_) {
        if (entry.tracker->getObject() == &object) return entry.id;
    }
    return {};
}

Connection Dragger::addListener(Lifetime owner, std::function<void(const TouchEvent&)> listener) {
    return dragged_.listen(std::move(owner), std::move(listener));
}

void Dragger::debug(std::string_view text) const {
    if (isDebug_) Log().debug(fmt::format("mtouch_dragger debug:{}", text));
}

void Dragger::removeSelf() {
    entries_.clear();
    dragged_.clear();
}

Vec2 Dragger::unscaled(Vec2 onScreen, const DisplayObject& object) {
    const Vec2 scale = getParentScale(object);
    // Without this, a parent scaled to nothing would give infinite or undefined lengths; the
    // object stays put instead.
    if (scale.x == 0 || scale.y == 0) return {};
    // The sign of the scale is dropped: 10 across becomes 20 under a scale of 0.5, and 5 under a
    // scale of -2.
    return {onScreen.x / std::abs(scale.x), onScreen.y / std::abs(scale.y)};
}

}  // namespace tolvo
