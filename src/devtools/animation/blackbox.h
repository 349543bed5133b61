#pragma once

#include <memory>
#include <optional>

#include "engine/display/display_object.h"
#include "engine/time/tweens.h"

/// Movements that go on by themselves: back and forth, a repeating glide, a move to a place on screen, and flips.
/// Each belongs to an owner and ends with it or with its object; the endless ones are stopped by their handle.
namespace tolvo::devtools::blackbox {

/// A weak handle to a movement of many tweens. Harmless once it has ended; dropping it leaves it going.
class Movement {
public:
    struct State;

    Movement() = default;
    explicit Movement(const std::shared_ptr<State>& state) : state_(state) {}

    bool isActive() const;
    /// Stops it where it is, without its completion.
    void cancel() const;

private:
    std::weak_ptr<State> state_;
};

struct BackAndForth {
    /// Milliseconds for each move.
    double time = 500;
    /// The first move goes to `first`, the next to `second`.
    double first = 0;
    double second = 0;
    /// Trips there and back; without one, for ever. With none at all, `onDone` comes at once.
    std::optional<int> count;
    /// After the last move.
    Callback onDone;
};

/// Between y1 and y2, or x1 and x2. The movement ends with `owner` as well as with the object.
Movement animationUpAndDown(DisplayObject& object, const Lifetime& owner, BackAndForth movement);
Movement animationLeftAndRight(DisplayObject& object, const Lifetime& owner, BackAndForth movement);

/// Glides to `to` in `time`, jumps back to `start` and glides again, until cancelled or the owner ends.
Movement animationRepeatTo(DisplayObject& object, const Lifetime& owner, double time, Vec2 to, Vec2 start);

/// Moves the object so that the centre of its box on screen ends at the params' x and y (screen units), after its
/// scale has changed to the params' one. An axis that the params leave out does not move.
Transition groupTransitionTo(DisplayObject& object, Tween params, std::optional<Lifetime> owner = {});

/// Flips the object over its horizontal or vertical axis, ending mirrored at `size`.
Transition animationFlipY(DisplayObject& object, double size, double time, Callback onDone = {});
Transition animationFlipX(DisplayObject& object, double size, double time, Callback onDone = {});

}  // namespace tolvo::devtools::blackbox
