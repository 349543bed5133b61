#include "foundation/touch/touch_record.h"

#include <algorithm>

#include "engine/input/touches.h"
#include "foundation/log/logger.h"

namespace tolvo {

TouchRecord::TouchRecord() {
    touches().touch.listen(*this, [this](const TouchEvent& event) { return onGlobalTouch(event); });
    touches().fingerEnded.listen(*this, [this](const TouchEvent& event) { fingers_.erase(event.id); });
}

Connection TouchRecord::addTableListener(DisplayObject& object, Lifetime owner, TouchListener listener, Filter filter) {
    return object.touch.listen(std::move(owner), createTableListener(std::move(listener), std::move(filter)));
}

Connection TouchRecord::addTableListener(DisplayObject& object, TouchListener listener, Filter filter) {
    return addTableListener(object, object, std::move(listener), std::move(filter));
}

Connection TouchRecord::addFunctionListener(DisplayObject& object, TouchListener listener, Filter filter) {
    return object.touch.listen(object, createFunctionListener(std::move(listener), std::move(filter)));
}

TouchListener TouchRecord::createTableListener(TouchListener listener, Filter filter) {
    return [this, listener = std::move(listener), filter = std::move(filter)](const TouchEvent& event) {
        book(event);
        keep(event);
        return admits(event, filter) && listener(event);
    };
}

TouchListener TouchRecord::createFunctionListener(TouchListener listener, Filter filter) {
    return [this, listener = std::move(listener), filter = std::move(filter)](const TouchEvent& event) {
        book(event);
        return admits(event, filter) && listener(event);
    };
}

int TouchRecord::getTargetTouchCount(const DisplayObject* target) const {
    return static_cast<int>(
        std::ranges::count_if(fingers_, [&](const auto& entry) { return entry.second.isOn(target); }));
}

int TouchRecord::getTargetTouchCount(const Filter& accepts) const {
    return static_cast<int>(std::ranges::count_if(fingers_, [&](const auto& entry) {
        const auto& target = entry.second.target;
        return target && *target && accepts(**target);
    }));
}

std::vector<TouchEvent> TouchRecord::getTargetTouchEvents(const DisplayObject* target) const {
    std::vector<TouchEvent> events;
    for (const auto& [id, booking] : fingers_) {
        if (booking.latest && booking.isOn(target)) events.push_back(*booking.latest);
    }
    return events;
}

void TouchRecord::book(const TouchEvent& event) {
    if (event.isOver()) {
        fingers_.erase(event.id);
    } else if (event.phase == TouchPhase::Began && touches().isDown(event.id)) {
        auto& target = fingers_[event.id].target;
        target.reset();
        if (event.target) target.emplace(event.target);
    }
}

void TouchRecord::keep(const TouchEvent& event) {
    const auto found = fingers_.find(event.id);
    if (found == fingers_.end()) return;
    // The event outlives its delivery, and may outlive its target.
    found->second.latest.emplace(event).target = nullptr;
}

bool TouchRecord::admits(const TouchEvent& event, const Filter& filter) {
    if (!filter || getTargetTouchCount(filter) < 2) return true;
    if (const auto found = fingers_.find(event.id); found != fingers_.end()) found->second.wasRefused = true;
    return event.isOver() && event.target && (!event.isFinger() || touches().focusOf(event.id) == event.target);
}

bool TouchRecord::onGlobalTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Moved) return false;
    debugLine(fmt::format("TMgr {}, id: {}", event.isOver() ? "ended" : "began", event.id));
    const auto found = fingers_.find(event.id);
    if (event.isOver() || found == fingers_.end() || !found->second.wasRefused) book(event);
    return false;
}

}  // namespace tolvo
