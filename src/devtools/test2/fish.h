#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/time/timers.h"
#include "figures/state/async_state.h"
#include "figures/state/base_statemachine.h"

// A small model of fish that wander from one side of the screen to the other, driven by a state machine. No
// screen shows it.
namespace tolvo::devtools {

class Fish;

/// What a fish tells as it reaches its target.
struct FishArrival {
    Vec2 position;
    Handle<Fish> target;
};

/// Hears the arrivals of fish.
class FishArrivalListener {
public:
    virtual ~FishArrivalListener() = default;
    virtual void onFishArrvied(const FishArrival& arrival) = 0;
};

/// A listener of either kind: an object, or a function.
using FishListener = std::variant<FishArrivalListener*, std::function<void(const FishArrival&)>>;

/// A body and a head that swim towards a target, a step of `speed` each frame, mirrored to face it.
class Fish : public Group {
public:
    static constexpr Vec2 kStartSpeed{4, 1};

    /// Swims from the start: its machine starts in "free", which gives it a target.
    Fish();

    std::optional<Vec2> target;
    Vec2 speed = kStartSpeed;

    void setTarget(Vec2 point);
    void setSpeed(double x, double y) { speed = {x, y}; }
    void addArrivedListener(FishListener listener);
    /// A function listener is found by nothing but its index in the order of adding.
    void removeArrivedListener(const FishArrivalListener& listener);
    void removeArrivedListener(std::size_t index);
    /// Stops its frame work, and removes it.
    void removeSelf();

    /// Calls each listener, in the order of adding.
    void callArriveListeners(FishArrival arrival);
    figures::BaseStateMachine& machine() { return fsm_; }

private:
    void swim();

    std::vector<FishListener> arrivedListeners_;
    figures::BaseStateMachine fsm_{*this};
    Connection swimming_;
};

/// Holds fish and the shape that they are meant to gather in; it does nothing with either yet.
class FishManager {
public:
    std::vector<Handle<Fish>> fish;
    Handle<DisplayObject> targetShape;

    void add(Fish& one) { fish.emplace_back(one); }
    void setTargetShape(DisplayObject& shape) { targetShape = shape; }
    void updateTargetShape(DisplayObject& shape) { targetShape = shape; }
};

namespace fish_states {

/// Swims to a target on the far side, at a speed of its own, and on arriving picks the next.
class FreeState : public figures::AsyncState, public FishArrivalListener {
public:
    static constexpr double kMargin = 100;

    explicit FreeState(Fish& fish) : AsyncState("free"), object(fish) {}
    Fish& object;

    void onFishArrvied(const FishArrival& arrival) override;
    Vec2 generateTarget() const;

private:
    void enter(const figures::StateEvent&) override;
    void leave(const figures::StateEvent&) override { object.removeArrivedListener(*this); }
    void newCourse(Fish& fish) const;
};

class IdleState : public figures::BaseState {
public:
    explicit IdleState(Fish& fish) : BaseState("idle"), object(fish) {}
    Fish& object;
};

/// For a figure that shows a word and has a machine: says "resting", and three seconds later asks for "idle".
class RestState : public figures::BaseState {
public:
    static constexpr double kRestMs = 3000;

    RestState(Text& text, figures::BaseStateMachine& dsm) : BaseState("resting"), text(text), dsm(dsm) {}
    Text& text;
    figures::BaseStateMachine& dsm;

private:
    void enter(const figures::StateEvent&) override;
    void leave(const figures::StateEvent&) override { timer_.cancel(); }

    Timer timer_;
};

/// The states "free" and "idle", the events "start" (from before the first state) and "free" (from any).
void setUp(Fish& fish, figures::BaseStateMachine& machine);

}  // namespace fish_states
}  // namespace tolvo::devtools
