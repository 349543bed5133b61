#pragma once

#include <functional>
#include <map>

#include "engine/time/timers.h"
#include "ui/components/component.h"

namespace tolvo::ui {

class Tap;

struct TapParams {
    /// The box, about the point that was touched, within which the target may move under that point.
    Size region{60, 60};
    std::function<void(Tap&)> onTapBegan;
    std::function<void(Tap&)> onTapEnded;
    std::function<void(Tap&)> onTapCancelled;
};

/// Finds the taps on an item of a scrolling list, and keeps no touch from the list. A tap is cancelled when the
/// item moves away or is removed, and when the finger lifts on neither the item nor the list.
class Tap : public Component {
public:
    using Params = TapParams;

    Tap(DisplayObject& target, Params params);

    Event<Tap&> onTapBegan;
    Event<Tap&> onTapEnded;
    Event<Tap&> onTapCancelled;

    void enable() override;
    void disable() override { listener_.disconnect(); }

private:
    void begin(const TouchEvent& event);
    void poll(TouchId finger, Vec2 startOffset);
    void cancel(TouchId finger);
    void stopPolling(TouchId finger);

    Size region_;
    Connection listener_;
    std::map<TouchId, Timer> polls_;
};

}  // namespace tolvo::ui
