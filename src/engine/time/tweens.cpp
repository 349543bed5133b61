/*
 * Moves numbers along easing curves on the game's clock. Display properties are first turned into
 * getter and setter pairs, so that everything after that handles one kind of value. A tween waits
 * out its delay, reads its start values, is set afresh from them in each update and lands exactly
 * on its end. The service owns the records, handles watch them weakly, and a cleared owner marks a
 * record to be dropped at the end of an update.
 */
#include "engine/time/tweens.h"

#include <algorithm>

#include "engine/display/display_object.h"
#include "engine/time/clock.h"

namespace tolvo {
namespace {

/// Turns the display properties that `tween` names into plain values.
void gatherValues(Owner& target, Tween& tween) {
    using Object = DisplayObject;
    auto* object = dynamic_cast<Object*>(&target);
    const auto gather = [&](std::optional<double>& to, double (Object::*get)() const, void (Object::*set)(double)) {
        if (!to) return;
        require(object != nullptr, "only a display object has a place, a size and an alpha to tween");
        tween.values.push_back({std::bind_front(get, object), std::bind_front(set, object), *to});
        // `from` gathers and then calls `to`, which gathers again: a field left set would be added
        // twice, the second time with the wrong end.
        to.reset();
    };
    gather(tween.x, &Object::x, &Object::setX);
    gather(tween.y, &Object::y, &Object::setY);
    gather(tween.rotation, &Object::rotation, &Object::setRotation);
    gather(tween.xScale, &Object::xScale, &Object::setXScale);
    gather(tween.yScale, &Object::yScale, &Object::setYScale);
    gather(tween.alpha, &Object::alpha, &Object::setAlpha);
    gather(tween.width, &Object::width, &Object::setWidth);
    gather(tween.height, &Object::height, &Object::setHeight);
}

}  // namespace

TweenValue tweened(double& number, double to) {
    return {[&number] { return number; }, [&number](double value) { number = value; }, to};
}

// Both lifetimes must last for it to run. Cancelling and finishing clear only `owner`.
struct Transition::State {
    Lifetime target;
    Lifetime owner;
    Tween tween;
    /// When the present iteration begins.
    double startTime = 0;
    bool hasStarted = false;
    std::vector<double> from;
    std::optional<double> pausedAt;

    bool isActive() const { return owner.isAlive() && target.isAlive(); }
    bool isRunning() const { return isActive() && !pausedAt; }

    void advance() {
        if (!isRunning() || !gameClock().hasReached(startTime)) return;
        if (!hasStarted) start();
        // onStart may have cancelled or paused the tween, or ended its target.
        if (!isRunning()) return;
        // Comes before the division below, so a time of 0 goes straight to the end values.
        if (gameClock().hasReached(startTime + tween.time)) return finishIteration();

        // The clock counts a start as reached a hair early, which would make the share slightly
        // negative.
        const double share = tween.easing(std::max(0.0, (gameClock().now() - startTime) / tween.time));
        for (std::size_t i = 0; i < from.size(); ++i) {
            tween.values[i].set(from[i] + (tween.values[i].to - from[i]) * share);
        }
    }

    void start() {
        hasStarted = true;
        if (tween.onStart) guarded(tween.onStart);
        // A pause in onStart does not stop the reading of start values, since `hasStarted` keeps
        // this from running again.
        if (!isActive()) return;
        for (TweenValue& value : tween.values) {
            from.push_back(value.get());
            // Done once, so each iteration repeats the same way: from 10 with an offset of 5,
            // every one runs from 10 to 15.
            if (tween.delta) value.to += from.back();
        }
    }

    void finishIteration() {
        for (const TweenValue& value : tween.values) value.set(value.to);
        if (tween.iterations != 1) {
            // 3 counts down to 1, and the iteration played at 1 is the last. 0 and below settle at
            // 0, which is never 1, so it goes on.
            tween.iterations = std::max(0, tween.iterations - 1);
            // Adds to the planned start, not to the present time, so that iterations do not drift
            // by parts of a frame.
            startTime += tween.time;
            return;
        }
        owner = {};
        if (tween.onComplete) tween.onComplete();
    }
};

bool Transition::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

bool Transition::moves(const Owner& target) const {
    return isActive() && state_.lock()->target == target.lifetime();
}

void Transition::cancel() const {
    if (const auto state = state_.lock()) state->owner = {};
}

void Transition::pause() const {
    const auto state = state_.lock();
    if (state && !state->pausedAt) state->pausedAt = gameClock().now();
}

void Transition::resume() const {
    const auto state = state_.lock();
    if (!state || !state->pausedAt) return;
    // Begun at 1000, paused at 1200 and resumed at 1700, it counts as begun at 1500 and still has
    // 200 ms behind it. A delay is held up in the same way.
    state->startTime += gameClock().now() - *state->pausedAt;
    state->pausedAt.reset();
}

Transition Tweens::to(Owner& target, Tween tween, std::optional<Lifetime> owner) {
    gatherValues(target, tween);
    const double startTime = gameClock().now() + tween.delay;
    Transition transition;
    transition.state_ = running_.emplace_back(std::make_shared<Transition::State>(Transition::State{
        .target = target,
        .owner = std::move(owner).value_or(target.lifetime()),
        .tween = std::move(tween),
        .startTime = startTime,
    }));
    return transition;
}

// Swaps the ends before the tween starts: with x at 100 and an offset of -20, x jumps to 80 at
// once, even if there is a delay, and then moves back to 100.
Transition Tweens::from(Owner& target, Tween tween, std::optional<Lifetime> owner) {
    gatherValues(target, tween);
    for (TweenValue& value : tween.values) {
        const double present = value.get();
        value.set(tween.delta ? present + value.to : value.to);
        value.to = present;
    }
    // The ends are absolute now; left true, `start` would add the start values to them.
    tween.delta = false;
    return to(target, std::move(tween), std::move(owner));
}

// Leaves the records in the list, so that a callback can call it while `update` goes through them
// by index.
void Tweens::cancel(const Owner& target) {
    for (const auto& state : running_) {
        if (state->target == target.lifetime()) state->owner = {};
    }
}

int Tweens::activeCount() const {
    return static_cast<int>(std::ranges::count_if(running_, &Transition::State::isActive));
}

void Tweens::update() {
    // Tweens that a callback starts wait for the next frame.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the record itself, not to its place in the list, which may move when a
        // callback starts a tween.
        Transition::State& state = *running_[i];
        guarded([&] { state.advance(); });
    }
    std::erase_if(running_, [](const auto& state) { return !state->isActive(); });
}

}  // namespace tolvo
