#include "ui/views/scroll_motion.h"

#include <algorithm>

#include "foundation/helpers/numbers.h"

namespace tolvo::ui {
namespace {

/// The speed that a pull gives, as a share of its length, and its limits.
constexpr double kSpeedShare = 0.8;
constexpr double kMinSpeed = 10;
constexpr double kMaxSpeed = 180;
/// The share of the release speed that each tick of coasting takes away.
constexpr double kFriction = 0.03;
constexpr double kTickMs = 10;
/// What is left of a pull, and of a tick's step, beyond an end.
constexpr double kPullBeyondEnd = 0.4;
constexpr double kCoastBeyondEnd = 0.05;
constexpr double kSettleMs = 200;
/// Content at rest lies on its end only to within rounding.
constexpr double kTolerance = 1e-6;

}  // namespace

Tween tweenAlong(Axis axis, double place, Tween tween) {
    (axis == Axis::Horizontal ? tween.x : tween.y) = place;
    return tween;
}

ScrollMotion::ScrollMotion(const Container& window, Axis axis, const Padding& padding)
    : Owner(window.lifetime()), window_(window), axis_(axis), padding_(padding) {}

void ScrollMotion::reset(Group& content) {
    content_ = content;
    initPos_ = along(axis_, content.position());
    const Padding room = gaps();
    overflow_ = -room.leading - room.trailing;
}

void ScrollMotion::grab() {
    speed_ = 0;
    timerMgr_.cancelAll();
}

void ScrollMotion::pull(double distance) {
    transMgr_.cancelAll();
    speed_ = sign(distance) * std::clamp(kSpeedShare * std::abs(distance), kMinSpeed, kMaxSpeed);
    const Padding room = gaps();
    const bool fillsWindow = std::max(room.leading, room.trailing) <= kTolerance;
    content_->translate(stepAlong(axis_, fillsWindow ? distance : kPullBeyondEnd * distance));
}

void ScrollMotion::release() {
    if (speed_ == 0 || restPassed()) return settle();
    timerMgr_.setTicks(*this, kTickMs, [this, releaseSpeed = speed_](const TimerEvent&) { coast(releaseSpeed); });
}

void ScrollMotion::roll(double delay, double time, Callback done) {
    grab();
    transMgr_.cancelAll();
    const double start = initPos_ - std::max(0.0, overflow_) - padding_.trailing;
    content_->translate(stepAlong(axis_, start - along(axis_, content_->position())));
    const Tween tween{.delay = delay, .time = time, .easing = easing::outQuad, .onComplete = std::move(done)};
    roll_ = transMgr_.add(*content_, tweenAlong(axis_, leadingRest(), tween));
}

Padding ScrollMotion::gaps() const {
    const Bounds content = content_->boundsIn(content_->transform());
    if (content.isNone()) return {};
    const Bounds window = window_.localBounds();
    return {along(axis_, Vec2{content.xMin - window.xMin, content.yMin - window.yMin}),
            along(axis_, Vec2{window.xMax - content.xMax, window.yMax - content.yMax})};
}

std::optional<double> ScrollMotion::restPassed() const {
    const Padding room = gaps();
    if (room.leading > padding_.leading + kTolerance) return leadingRest();
    if (room.trailing > padding_.trailing + kTolerance) return trailingRest();
    return std::nullopt;
}

double ScrollMotion::trailingRest() const {
    // Content that fits has one rest only, at the leading end, where none of it is cut off.
    return std::min(initPos_ - overflow_ - padding_.trailing, leadingRest());
}

void ScrollMotion::coast(double releaseSpeed) {
    content_->translate(stepAlong(axis_, restPassed() ? kCoastBeyondEnd * speed_ : speed_));
    speed_ -= kFriction * releaseSpeed;
    if (sign(speed_) != sign(releaseSpeed)) settle();
}

void ScrollMotion::settle() {
    grab();
    const std::optional<double> rest = restPassed();
    if (!rest) return;
    transMgr_.cancelAll();
    transMgr_.add(*content_, tweenAlong(axis_, *rest, {.time = kSettleMs, .easing = easing::outQuad}));
}

}  // namespace tolvo::ui
