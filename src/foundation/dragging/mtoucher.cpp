/*
 * Follows each finger from its touch-down on an object to its end. A Began makes a dot on the
 * stage that takes the finger's focus, and then goes to the listener; later events reach the dot,
 * which passes them back through callToucherListener. The stage holds the dots, so they outlast
 * destroy, and they know their tracker only by a Handle in case it goes first.
 */
#include "foundation/dragging/mtoucher.h"

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "foundation/dragging/physic_helper.h"
#include "foundation/log/logger.h"

namespace tolvo {
namespace {

constexpr double kDotRadius = 50;
constexpr double kDebugDotAlpha = 0.5;

struct FingerCount : Owner {
    int count = 0;
};

/// Holds one finger's focus and passes its events on, the end exactly once.
class TrackDot : public Circle {
public:
    using Report = std::function<void(const TouchEvent&)>;

    TrackDot(const TouchEvent& began, DisplayObject& tracked, Report report)
        : Circle(kDotRadius), finger_(began.id), count_(tracked.attachOnce<FingerCount>()), report_(std::move(report)) {
        setPosition(began.position);
        ++count_->count;
        touches().setFocus(*this, finger_);
        touch.listen(*this, std::bind_front(&TrackDot::follow, this));
        // The lift goes elsewhere when another object has taken the focus.
        touches().fingerEnded.listen(*this, [this](TouchEvent event) {
            // The signal may tell of another finger, which follow drops by its id.
            event.phase = TouchPhase::Cancelled;
            follow(event);
        });
    }

private:
    bool follow(const TouchEvent& event) {
        if (event.id != finger_) return false;
        setPosition(event.position);
        if (event.isOver()) removeSelf();
        report_(event);
        return true;
    }

    void beforeRemove() override {
        // The count is attached to the tracked object, which may be gone before the dot.
        if (count_) --count_->count;
    }

    TouchId finger_;
    Handle<FingerCount> count_;
    Report report_;
};

}  // namespace

int mtouchTimers(const DisplayObject& object) {
    const auto* fingers = object.attached<FingerCount>();
    return fingers ? fingers->count : 0;
}

MToucher::MToucher(DisplayObject& object, TouchListener listener) : object_(object), listener_(std::move(listener)) {
    listening_ = TouchRecordMgr().addTableListener(object, *this, [this](const TouchEvent& event) {
        // The checks run from left to right, so a dot is made only for a Began whose finger is
        // still down.
        return event.phase == TouchPhase::Began && touches().isDown(event.id) && onTouchDown(event);
    });
}

void MToucher::debug(std::string_view text) const {
    if (isDebug_) Log().debug(fmt::format("{}{}", debugPrefix(), text));
}

bool MToucher::onTouchDown(const TouchEvent& event) {
    newTrackDot(event);
    return callToucherListener(event);
}

void MToucher::newTrackDot(const TouchEvent& event) {
    auto& dot = stage().add<TrackDot>(event, *object_, [tracker = Handle(*this)](const TouchEvent& later) {
        if (!tracker) return;
        if (later.phase == TouchPhase::Moved) tracker->debug("touch moved ");
        tracker->callToucherListener(later);
    });
    dot.setAlpha(isDebug_ ? kDebugDotAlpha : 0);
}

bool MToucher::callToucherListener(TouchEvent event) const {
    event.target = object_.get();
    // Without a listener the answer is no, and the touch is not kept from what lies beneath.
    return listener_ && listener_(event);
}

bool PhysicMToucher::onTouchDown(const TouchEvent& event) {
    // The test comes before the base call, so a finger beside the body gets no dot and reaches no
    // listener.
    if (!physic_helper::isOnBody(event.position, *getObject())) return false;
    MToucher::onTouchDown(event);
    return true;
}

}  // namespace tolvo
