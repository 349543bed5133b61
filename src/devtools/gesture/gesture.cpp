/*
 * Collects the points of one finger's stroke and turns them into a named result: a roll if the
 * stroke swept far enough about its first point, otherwise a direction taken from its two ends.
 * `onTouch` gathers the points and feeds the trail; classification happens in `checkGesture`,
 * called when the finger lifts or, in timer mode, at each tick. The trail reuses a fixed ring of
 * dots, each fading by its own tween. After `Exit` the dots and listeners are gone, and the trail
 * painters find nothing to draw with.
 */
#include "devtools/gesture/gesture.h"

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/geometry/bezier.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/helpers/points.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::devtools::gesture {

namespace {

constexpr std::array<std::string_view, 9> kColorChange{"#e49163ff", "#ffd400ff", "#feba43ff", "#92b95fff", "#82ceebff",
                                                       "#009eddff", "#6579c4ff", "#ea5c78ff", "#db4529ff"};
/// Points this close to the first one say nothing about a turn.
constexpr double kNearStart = 5;
constexpr double kRollSweep = 40;
constexpr double kDotRadius = 14;
constexpr double kDotAlpha = 0.8;
constexpr double kFadeMs = 300;
constexpr double kFadeScale = 0.1;
/// A move shorter than this on both axes draws nothing.
constexpr double kTrailStep = 4;
constexpr double kCurveSpacing = 10;
constexpr int kStepsForNoLength = 10;
constexpr double kLineSpacing = 8;
constexpr double kLabelSize = 72;

// Names the direction from first to last point. With a tolerance of 15, a chord of (100, 20) lies
// about 11 degrees off the horizontal and is "right", while (100, 50) lies about 27 degrees off it
// and 63 off the vertical, and is "rightDown".
std::string_view chordTag(Vec2 first, Vec2 last, double tolerance) {
    const double dx = last.x - first.x;
    const double dy = last.y - first.y;
    // Straight chords are settled before the angles are taken: with `dx` or `dy` zero, one of the
    // corner points below would coincide with `first` and leave no angle to measure.
    if (dx == 0 && dy == 0) return tag::stay;
    if (dx == 0) return dy < 0 ? tag::up : tag::down;
    if (dy == 0) return dx < 0 ? tag::left : tag::right;
    const double fromHorizontal = angleAt(first, {last.x, first.y}, last);
    const double fromVertical = angleAt(first, {first.x, last.y}, last);
    if (fromHorizontal < tolerance) return dx < 0 ? tag::left : tag::right;
    if (fromVertical < tolerance) return dy < 0 ? tag::up : tag::down;
    if (fromHorizontal > tolerance && fromVertical > tolerance) {
        if (dx < 0) return dy < 0 ? tag::leftUp : tag::leftDown;
        return dy < 0 ? tag::rightUp : tag::rightDown;
    }
    return tag::stay;
}

}  // namespace

GestureRecognizer::GestureRecognizer(Group& layer, GestureOptions options, BaseSoundList& table)
    : table_(table),
      isTimer_(options.timerFlag),
      openGestureAudio_(std::move(options.openGestureAudio)),
      openGestureTail_(options.openGestureTail),
      group_(display::newGroup(layer)) {
    // The trail's dots are made here, so that the trail has something to draw.
    for (int i = 0; i < kTrailDots; ++i) {
        Circle& dot = display::newCircle(*group_, {}, kDotRadius);
        dot.setAlpha(0);
        dots_.push_back({dot, {}});
    }
    if (options.isText) setText();
    listener_ = touches().touch.listen(
        *this, TouchRecordMgr().createFunctionListener([this](const TouchEvent& event) { return onTouch(event); }));
    // An object that takes the followed finger's end takes the stroke with it: it is dropped as a cancelled one is,
    // and the next stroke does not wait for an end that never comes.
    endWatch_ = touches().fingerEnded.listen(*this, [this](const TouchEvent& event) {
        // An end that `endStroke` has already handled finds `finger_` cleared and does not match,
        // so the points that timer mode keeps for the next tick are not dropped here.
        if (event.id != finger_) return;
        finger_ = kNoFinger;
        reset();
    });
    if (isTimer_) timer_ = timers().every(*this, kTimerMs, [this] { checkGesture(points_); });
}

void GestureRecognizer::setText(std::optional<Vec2> at) {
    if (!isStart_) return;
    if (textGest_) textGest_->removeSelf();
    // The label is placed beside the trail's group, not in it, so `Exit` has to remove it
    // separately.
    Text& label = display::newText(*group_->parent(), "Gesture:", at.value_or(screen().center()), kLabelSize);
    label.fillColor = {1, 0, 0, 1};
    textGest_ = label;
}

void GestureRecognizer::Pause() {
    if (isStart_) pause_ = true;
}

void GestureRecognizer::Resume() {
    if (isStart_) pause_ = false;
}

void GestureRecognizer::Exit() {
    if (!isStart_) return;
    // Cleared first, so that a second call returns at once and `GestureResult` no longer hands out
    // the list.
    isStart_ = false;
    listener_.disconnect();
    endWatch_.disconnect();
    finger_ = kNoFinger;
    points_.clear();
    resultList_.clear();
    removeObject(textGest_);
    timer_.cancel();
    removeObject(group_);
    dots_.clear();
}

// Returns false on every path, which leaves the touch to other listeners.
bool GestureRecognizer::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // A finger that goes down during a pause is not followed after `Resume` either, because
        // its later events do not match `finger_`.
        if (pause_ || finger_ != kNoFinger) return false;
        finger_ = event.id;
    } else if (event.id != finger_) {
        return false;
    }
    // Comes before the pause check, so that a finger lifted during a pause is let go and the next
    // one can be followed.
    if (event.isOver()) {
        endStroke(event);
        return false;
    }
    if (pause_) return false;
    points_.push_back(event.position);
    if (event.phase == TouchPhase::Began) {
        if (openGestureTail_) {
            // Both positions start at the finger, or the first curve would be drawn from where the
            // last stroke ended.
            prevPos_ = currPos_ = event.position;
            colourTrail();
        }
    } else {
        if (openGestureTail_) drawBezierTail(event.position);
        if (openGestureAudio_) (void)table_.playIfNotPlaying(*openGestureAudio_);
    }
    return false;
}

void GestureRecognizer::endStroke(const TouchEvent& event) {
    finger_ = kNoFinger;
    if (event.phase == TouchPhase::Ended && isTimer_) return;  // the timer classifies what was collected
    // A stroke lifted while paused is not heard, and a cancelled one is no gesture: the points of neither may bend
    // the next stroke. Nor may the one point of a tap.
    if (event.phase == TouchPhase::Ended && !pause_) checkGesture(points_);
    reset();
}

// The sweep is the widest angle, seen from the first point, between a point on the way and the
// last point; it is not a running total. Going from (0, 0) through (100, 0) to (100, 100) gives
// 45, which is over the limit of 40 and counts as a roll. A stroke of two points has nothing
// between its ends, so its sweep stays 0.
Radiate GestureRecognizer::checkRadiate(const std::vector<Vec2>& points) {
    Radiate radiate;
    if (points.size() < 2) return radiate;
    const Vec2 first = points.front();
    const Vec2 last = points.back();
    int clockwise = 0;
    int anticlockwise = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (distance(first, points[i]) <= kNearStart || distance(first, points[i + 1]) <= kNearStart) continue;
        radiate.sweep = std::max(radiate.sweep, angleAt(first, points[i], last));
        if (judgePointSide(first, points[i], points[i + 1]) < 0) {
            ++clockwise;
        } else {
            ++anticlockwise;
        }
    }
    // Equal counts give -1, the clockwise result.
    radiate.turn = clockwise < anticlockwise ? 1 : -1;
    return radiate;
}

void GestureRecognizer::checkGesture(const std::vector<Vec2>& points) {
    if (points.size() < 2) return;
    const Radiate radiate = checkRadiate(points);
    const std::string_view result = radiate.sweep > kRollSweep ? (radiate.turn == 1 ? tag::ccwRolling : tag::cwRolling)
                                                               : chordTag(points.front(), points.back(), kAngleDeviate);
    if (textGest_) textGest_->setText(fmt::format("Gesture: {}", result));
    // `points` is often `points_` itself, so it must not be read after this. `result` is still
    // good, as it views one of the constant tags.
    points_.clear();
    resultList_.emplace_back(result);
}

// Colours all the dots, so those still fading from the previous stroke change too.
void GestureRecognizer::colourTrail() {
    const Color colour = hexColor(kColorChange[rng().integer(0, static_cast<int>(kColorChange.size()) - 1)]);
    for (Dot& dot : dots_) {
        if (dot.circle) dot.circle->fillColor = colour;
    }
}

void GestureRecognizer::showAt(Vec2 point) {
    if (dots_.empty()) return;
    // The dots are taken in a circle: with 48 of them, the 49th point takes back the first dot
    // even if it is still fading.
    Dot& dot = dots_[jetIdx_];
    jetIdx_ = (jetIdx_ + 1) % dots_.size();
    if (!dot.circle) return;
    Circle& circle = *dot.circle;
    // Without this the earlier fade would go on shrinking and hiding the dot at its new place.
    dot.fade.cancel();
    circle.setPosition(point);
    circle.setScale(1);
    circle.setAlpha(kDotAlpha);
    dot.fade = tweens().to(circle, {.time = kFadeMs, .xScale = kFadeScale, .yScale = kFadeScale, .alpha = 0}, *this);
}

void GestureRecognizer::drawBezierTail(Vec2 touch) {
    // `currPos_` stays as it is here, so small moves add up until the finger is more than 4 units
    // away on one axis.
    if (std::abs(touch.x - currPos_.x) <= kTrailStep && std::abs(touch.y - currPos_.y) <= kTrailStep) return;
    // Each curve runs from the last middle to the new one and bends towards the finger's position
    // between them. Neighbouring curves therefore meet in the same direction, and the trail has no
    // corners.
    const Vec2 middle = (touch + currPos_) * 0.5;
    const double length = distance(prevPos_, middle);
    // A length of 35 gives 5 steps. When the finger doubles back, both ends can coincide although
    // the curve still runs out and back, hence the fixed count for zero.
    const int steps = length == 0 ? kStepsForNoLength : static_cast<int>(std::ceil(length / kCurveSpacing)) + 1;
    const double step = 1.0 / steps;
    // The extra step in the bound keeps rounding in the repeated sum from losing the dot at the
    // curve's end; a dot just past it may be drawn as well.
    for (double t = step; t <= 1 + step; t += step) showAt(quadraticPoint(prevPos_, currPos_, middle, t));
    prevPos_ = middle;
    currPos_ = touch;
}

// Places dots 2 units apart on a straight line, once the finger is more than 8 units from the last
// dot.
void GestureRecognizer::drawTail(Vec2 touch) {
    currPos_ = touch;
    const double length = distance(prevPos_, touch);
    if (length <= kLineSpacing) return;
    const Vec2 unit = (touch - prevPos_) / length;
    Vec2 placed = prevPos_;
    for (int k = 1; k <= static_cast<int>(std::floor(length)); k += 2) {
        placed = prevPos_ + unit * k;
        showAt(placed);
    }
    // Goes on from the last dot, not from the finger: over a length of 9.5 the dots fall at 1, 3,
    // 5, 7 and 9, and the remaining 0.5 counts towards the next call.
    prevPos_ = placed;
}

}  // namespace tolvo::devtools::gesture
