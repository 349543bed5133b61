/*
 * Chains tweens into longer movements, and works out single moves and flips for the tween engine.
 * A chained movement lives in a shared State, held by the completion of the tween under way; each
 * completion starts the next tween, and the caller's Movement merely watches. Before each link the
 * State is asked whether it may go on, so a cancel, a dead owner or a lost object breaks the
 * chain.
 */
#include "devtools/animation/blackbox.h"

#include <cmath>

#include "devtools/animation/transition_animation.h"
#include "foundation/helpers/display_tree.h"

namespace tolvo::devtools::blackbox {

namespace {

constexpr double kFlipLineY = 0.001;
constexpr double kFlipLineX = 0.0001;

enum class Axis { X, Y };

}  // namespace

struct Movement::State {
    Handle<DisplayObject> object;
    Lifetime owner;
    Transition current;
    bool isCancelled = false;

    // Must hold before `object` is dereferenced: the handle is empty once the object is gone.
    bool goesOn() const { return !isCancelled && object && owner.isAlive(); }
};

bool Movement::isActive() const {
    const auto state = state_.lock();
    return state && state->goesOn() && state->current.isActive();
}

void Movement::cancel() const {
    if (const auto state = state_.lock()) {
        // The flag is set as well as the tween cancelled, because a cancel may come from a
        // completion, when the next tween has not started yet; `startMove` then refuses it.
        state->isCancelled = true;
        state->current.cancel();
    }
}

namespace {

using State = Movement::State;

/// The next tween of a movement; `then` runs when it ends and may start another.
void startMove(const std::shared_ptr<State>& state, Tween tween, std::function<void()> then) {
    if (!state->goesOn()) return;
    // The tween holds the state, and the state only a weak handle to the tween, so nothing keeps itself alive.
    tween.onComplete = [state, then = std::move(then)] {
        // Asked again here, as much may have changed while the tween ran. Thus `then` may use the
        // object without a check of its own.
        if (state->goesOn()) then();
    };
    state->current = tweens().to(*state->object, std::move(tween), state->owner);
}

Tween moveOn(Axis axis, double to, double time) {
    // The other axis stays unset, so something else may move the object along it meanwhile.
    Tween tween{.time = time};
    (axis == Axis::X ? tween.x : tween.y) = to;
    return tween;
}

/// Each move takes one unit of the budget; there is none to take without a count.
struct Trip {
    std::shared_ptr<State> state;
    Axis axis;
    BackAndForth movement;
    std::optional<int> budget;

    bool takeUnit() {
        if (!budget) return true;
        if (*budget <= 0) return false;
        --*budget;
        return true;
    }
};

void moveToFirst(const std::shared_ptr<Trip>& trip);

void moveToSecond(const std::shared_ptr<Trip>& trip) {
    if (!trip->takeUnit()) return;
    // Read after the unit is taken, so 0 means that this very move is the last. The budget is even
    // and the moves alternate, so a counted movement always finishes here, at `second`.
    const bool isLast = trip->budget && *trip->budget == 0;
    startMove(trip->state, moveOn(trip->axis, trip->movement.second, trip->movement.time), [trip, isLast] {
        if (isLast) {
            if (trip->movement.onDone) trip->movement.onDone();
        } else {
            moveToFirst(trip);
        }
    });
}

void moveToFirst(const std::shared_ptr<Trip>& trip) {
    if (!trip->takeUnit()) return;
    startMove(trip->state, moveOn(trip->axis, trip->movement.first, trip->movement.time),
              [trip] { moveToSecond(trip); });
}

Movement backAndForth(DisplayObject& object, const Lifetime& owner, Axis axis, BackAndForth movement) {
    auto state = std::make_shared<State>(State{.object = object, .owner = owner});
    const Movement handle = Movement(state);
    if (movement.count && *movement.count <= 0) {
        // No trips to make: it is done before it starts, rather than never.
        if (movement.onDone) movement.onDone();
        // Nothing else holds the state, so it dies on return and the handle is inactive from the
        // start.
        return handle;
    }
    std::optional<int> budget;
    // A trip is two moves: a count of 2 gives a budget of 4, spent on first, second, first,
    // second.
    if (movement.count) budget = 2 * *movement.count;
    moveToFirst(std::make_shared<Trip>(Trip{state, axis, std::move(movement), budget}));
    return handle;
}

void glide(const std::shared_ptr<State>& state, double time, Vec2 to, Vec2 start) {
    // The first glide leaves from wherever the object stands; the later ones leave from `start`.
    startMove(state, {.time = time, .x = to.x, .y = to.y}, [state, time, to, start] {
        state->object->setPosition(start);
        glide(state, time, to, start);
    });
}

}  // namespace

Movement animationUpAndDown(DisplayObject& object, const Lifetime& owner, BackAndForth movement) {
    return backAndForth(object, owner, Axis::Y, std::move(movement));
}

Movement animationLeftAndRight(DisplayObject& object, const Lifetime& owner, BackAndForth movement) {
    return backAndForth(object, owner, Axis::X, std::move(movement));
}

Movement animationRepeatTo(DisplayObject& object, const Lifetime& owner, double time, Vec2 to, Vec2 start) {
    auto state = std::make_shared<State>(State{.object = object, .owner = owner});
    glide(state, time, to, start);
    return Movement(state);
}

Transition groupTransitionTo(DisplayObject& object, Tween params, std::optional<Lifetime> owner) {
    // A scale that the params leave out keeps its present value, so it adds no change on that
    // axis.
    const Vec2 target{params.xScale.value_or(object.xScale()), params.yScale.value_or(object.yScale())};
    const Vec2 centre = getWorldPos(object);
    const Vec2 origin = object.localToContent();
    const Vec2 parentScale = getParentScale(object);
    // The centre's distance from the object's own origin. Scaling works about the origin, so this
    // distance grows with the scale and carries the centre along.
    const Vec2 offset = centre - origin;
    const Vec2 scaled{offset.x * std::abs(target.x) / std::abs(object.xScale()),
                      offset.y * std::abs(target.y) / std::abs(object.yScale())};
    const Vec2 change = scaled - offset;
    // The move is the way the centre has to go, less what the scaling does by itself, turned from
    // screen units into the parent's. With x 40, the centre at 50, a target of 100 and a scale
    // going from 1 to 2, the offset grows from 10 to 20, so x becomes 40 + (100 - 50 - 10) = 80
    // and the centre ends at 80 + 20 = 100.
    if (params.x) params.x = object.x() + (*params.x - centre.x - change.x) / parentScale.x;
    if (params.y) params.y = object.y() + (*params.y - centre.y - change.y) / parentScale.y;
    return tweens().to(object, std::move(params), std::move(owner));
}

Transition animationFlipY(DisplayObject& object, double size, double time, Callback onDone) {
    // Without an owner in the options, `flip` ties both halves to the object's lifetime. `time` is
    // for one half, so 250 makes a flip of 500 ms.
    return transition_animation::flip(
        object, transition_animation::Axis::Y,
        {.scale = size, .time = time, .nearZero = kFlipLineY, .onComplete = std::move(onDone)});
}

Transition animationFlipX(DisplayObject& object, double size, double time, Callback onDone) {
    return transition_animation::flip(
        object, transition_animation::Axis::X,
        {.scale = size, .time = time, .nearZero = kFlipLineX, .onComplete = std::move(onDone)});
}

}  // namespace tolvo::devtools::blackbox
