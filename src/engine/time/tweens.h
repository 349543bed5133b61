#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/time/easing.h"

namespace tolvo {

/// Any number that a tween can move. It must last as long as the tween's target.
struct TweenValue {
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
};

TweenValue tweened(double& number, double to);

/// What a tween moves, where to and how. Times are milliseconds. The fields from `x` to `height` need a
/// display object as the target.
struct Tween {
    /// The start values are read after it.
    double delay = 0;
    double time = 500;
    Easing easing = easing::linear;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<double> height;
    std::vector<TweenValue> values;
    /// The numbers given are offsets from the start values.
    bool delta = false;
    /// How often it plays from the start values; 0 or less is for ever.
    int iterations = 1;
    Callback onStart;
    /// Not called after a cancel, nor when the target or the owner ends first.
    Callback onComplete;
};

/// A weak handle to a running tween. Every operation is harmless once that has ended, and dropping the
/// handle leaves it running.
class Transition {
public:
    Transition() = default;

    /// False from the moment it completes, which is before `onComplete`.
    bool isActive() const;
    bool moves(const Owner& target) const;
    void cancel() const;
    void pause() const;
    void resume() const;

    bool operator==(const Transition& other) const { return state_.lock() == other.state_.lock(); }

private:
    friend class Tweens;
    struct State;

    std::weak_ptr<State> state_;
};

/// Runs the tweens, oldest first, so the newest of several on one number has the last word. A tween ends
/// with its target. Give it an `owner` too when its callbacks use something that can end sooner.
class Tweens : public Service<Tweens> {
public:
    Transition to(Owner& target, Tween tween, std::optional<Lifetime> owner = {});
    /// Jumps to the given values at once and moves back to the present ones.
    Transition from(Owner& target, Tween tween, std::optional<Lifetime> owner = {});
    void cancel(const Owner& target);

    int activeCount() const;
    void update();

private:
    std::vector<std::shared_ptr<Transition::State>> running_;
};

inline Tweens& tweens() {
    return Tweens::get();
}

}  // namespace tolvo
