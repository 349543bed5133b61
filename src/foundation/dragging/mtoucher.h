#pragma once

#include <string_view>

#include "engine/display/display_object.h"
#include "foundation/touch/touch_record.h"

namespace tolvo {

/// The number of fingers that trackers follow on the object.
int mtouchTimers(const DisplayObject& object);

/// Follows every finger that goes down on an object, to wherever it ends. Each finger gets an unseen dot on the
/// stage, which holds its focus and goes when the finger does.
class MToucher : public Owner {
public:
    /// The listener's events have the object as their target, or null once that is gone. Its answer to Began
    /// says whether the touch is kept from what lies beneath.
    MToucher(DisplayObject& object, TouchListener listener);

    DisplayObject* getObject() const { return object_.get(); }

    /// Kept for the listener; the tracker does not apply it.
    void updateOffset(Vec2 offset = {}) { offset_ = offset; }
    Vec2 offset() const { return offset_; }

    /// Shows the dots and logs the moves.
    void setDebug(bool isOn) { isDebug_ = isOn; }
    void debug(std::string_view text) const;

    /// Takes no more fingers. Those that are down are followed to their end.
    void destroy() { listening_.disconnect(); }

protected:
    virtual bool onTouchDown(const TouchEvent& event);
    virtual std::string_view debugPrefix() const { return "mtoucher debug:"; }

private:
    void newTrackDot(const TouchEvent& event);
    bool callToucherListener(TouchEvent event) const;

    Handle<DisplayObject> object_;
    TouchListener listener_;
    Connection listening_;
    Vec2 offset_;
    bool isDebug_ = false;
};

/// A tracker that takes, and always keeps, only the fingers that go down on the object's body itself.
class PhysicMToucher : public MToucher {
public:
    using MToucher::MToucher;

    void removeSelf() { destroy(); }

private:
    bool onTouchDown(const TouchEvent& event) override;
    std::string_view debugPrefix() const override { return "physic mtoucher debug:"; }
};

}  // namespace tolvo
