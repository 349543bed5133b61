/*
 * Turns touches into painting strokes, a sliding strip, pieces put in their places, walking
 * figures matched in pairs, and plain drags. They share one path: the press notes where the finger
 * is, moves work from that note, and the end of the touch settles the result and releases the
 * focus. The functions that create the handlers attach them to the object they serve. The strokes
 * and the strip are then connected by attachListener(), while the others connect themselves in
 * their constructors.
 */
#include "craft/touch_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touches.h"
#include "figures/figure_factory.h"
#include "figures/skeleton_figure.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/geometry/bezier.h"
#include "foundation/helpers/boxes.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::craft::touch_handler {
namespace {

constexpr double kMoveThreshold = 4;
constexpr double kStampsPerUnit = 0.4;
constexpr double kSpacingOfDiameter = 0.2;
constexpr int kStepsOfAPoint = 10;
/// A glide moves 15 ticks' worth of the speed each tick, and loses a twentieth of the release speed.
constexpr double kGlideReach = 15;
constexpr double kGlideLoss = 0.05;
/// Beyond a limit a glide moves a tenth of the way, and never more than a fifth of the screen past it.
constexpr double kStretch = 0.1;
constexpr double kOvershoot = 0.2;

template <typename Listener>
Listener& attachListener(DisplayObject& object, Listener& listener) {
    TouchRecordMgr().addTableListener(object, listener,
                                      [&listener](const TouchEvent& event) { return listener.touch(event); });
    return listener;
}

}  // namespace

// Keeps a stroke to one canvas by stopping touches on the others while it runs. The stroke's own
// canvas may be in the list, so it is opened again after the loop. Unmuting opens every listed
// canvas, even one that was stopped before the stroke.
void Stroke::mute(bool isMuted) const {
    for (const Handle<DisplayObject>& other : canvas.canvasList) {
        if (other) other->stopReceiveTouchEvent = isMuted;
    }
    if (isMuted && canvas.tiedCanvas) canvas.tiedCanvas->stopReceiveTouchEvent = false;
}

bool CurveStroke::touch(const TouchEvent& event) {
    if (!canDraw || !canvas.group) return false;
    DisplayObject& group = *canvas.group;
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began:
            touches().setStageFocus(group);
            currP = lastP = point;
            stamp(point);
            invalidate();
            mute(true);
            return false;
        case TouchPhase::Moved: {
            if (!isFocus) {
                touches().setStageFocus(group);
                isFocus = true;
            }
            // A stroke may enter by a move with no press before it; it then starts here.
            if (!lastP) currP = lastP = point;
            // currP stays as it is on a short move, so slow movement adds up until one axis has
            // gone more than 4 units.
            if (std::abs(point.x - currP->x) <= kMoveThreshold && std::abs(point.y - currP->y) <= kMoveThreshold) {
                return false;
            }
            if (onMove) onMove();
            // The curve runs from midpoint to midpoint with the previous finger point as its
            // control, so that the pieces join without corners. After a press at (0,0), a move to
            // (10,0) draws to (5,0), and a move to (20,10) then bends by way of (10,0) to (15,5).
            const Vec2 end = (point + *currP) / 2;
            const double length = (end - *lastP).length();
            // The smaller of two counts is used, one from the length alone and one from a fifth of
            // the brush size. A length of 50 with a brush of 40 gives 20 and 7, so 8 steps. A
            // length of 0, where the midpoint falls on the last end, gets 10.
            const int a = static_cast<int>(std::ceil(kStampsPerUnit * length));
            const int b = static_cast<int>(std::ceil(length / (kSpacingOfDiameter * brushSize())));
            maxSteps = a == 0 ? kStepsOfAPoint : std::min(a, b) + 1;
            quadraticBezier(*currP, end);
            currP = point;
            return false;
        }
        default:
            touches().releaseFocus(group);
            isFocus = false;
            lastP.reset();
            currP.reset();
            mute(false);
            if (onEnd) onEnd();
            return false;
    }
}

// Needs maxSteps set for this piece, as touch() does just before. The sampling begins one step in,
// because the start is where the previous piece ended, and lastP then moves to the end for the
// next piece.
void CurveStroke::quadraticBezier(Vec2 control, Vec2 end) {
    const Vec2 start = lastP.value_or(control);
    const double step = 1.0 / maxSteps;
    for (double t = step; t > 0 && t <= 1 + step; t += step) {
        stamp(start * ((1 - t) * (1 - t)) + control * (2 * (t - t * t)) + end * (t * t));
    }
    lastP = end;
    invalidate();
}

void CurveStroke::quadraticBezier1(Vec2 control, Vec2 end) {
    constexpr double kScale = 200;
    debugLine(fmt::format("pm:{}", kScale));
    for (const Vec2 point : adaptiveQuadratic(lastP.value_or(control), control, end, kScale)) stamp(point);
    lastP = end;
    invalidate();
}

void CurveStroke::interpolation(Vec2 from, Vec2 to) {
    const double length = (to - from).length();
    const int count = static_cast<int>(std::floor(kStampsPerUnit * length));
    const Vec2 unit = length > 0 ? (to - from) / length : Vec2{};
    pointA = from;
    for (int k = 1; k <= count; ++k) {
        pointA = from + unit * k;
        stamp(*pointA);
        invalidate();
    }
}

bool LineStroke::touch(const TouchEvent& event) {
    if (!canDraw || !canvas.group) return false;
    DisplayObject& group = *canvas.group;
    const Vec2 point = event.position;
    switch (event.phase) {
        case TouchPhase::Began:
            touches().setStageFocus(group);
            lastP = point;
            stamp(point);
            invalidate();
            mute(true);
            return true;
        case TouchPhase::Moved:
            if (!isFocus) {
                isFocus = true;
                // The first move restarts the line at the finger, so both ends of its segment are
                // equal and that move stamps nothing.
                lastP = point;
                touches().setStageFocus(group);
            }
            if (!lastP) lastP = point;
            if (onMove) onMove();
            interpolation(*lastP, point);
            return true;
        default:
            touches().releaseFocus(group);
            isFocus = false;
            lastP.reset();
            mute(false);
            if (onEnd) onEnd();
            return true;
    }
}

void LineStroke::interpolation(Vec2 from, Vec2 to) {
    const double length = (to - from).length();
    const int a = static_cast<int>(std::ceil(kStampsPerUnit * length));
    const double spacing = kSpacingOfDiameter * brushSize();
    const Vec2 unit = length > 0 ? (to - from) / length : Vec2{};
    Vec2 last = from;
    if (a < std::floor(length / spacing)) {
        for (int k = 1; k <= a; ++k) stamp(last = from + unit * k);
    } else {
        // With a brush of 40 the spacing is 8, so a length of 20 stamps at 8, 16 and 24. A length
        // under 1 stamps nothing.
        for (int k = 1; 1 + (k - 1) * spacing <= length; ++k) stamp(last = from + unit * (k * spacing));
    }
    invalidate();
    // The next segment starts from the last stamp rather than from the finger, which carries the
    // spacing on from move to move. When nothing was stamped it starts from the same point again,
    // so tiny moves add up.
    lastP = last;
}

CurveStroke& addCanvasTouchListener(StrokeCanvas canvas, StrokeCallback onMove, StrokeCallback onEnd) {
    DisplayObject& group = *canvas.group;
    return attachListener(group, group.attach<CurveStroke>(std::move(canvas), std::move(onMove), std::move(onEnd)));
}

LineStroke& addCanvasTouchListener2(StrokeCanvas canvas, StrokeCallback onMove, StrokeCallback onEnd) {
    DisplayObject& group = *canvas.group;
    return attachListener(group, group.attach<LineStroke>(std::move(canvas), std::move(onMove), std::move(onEnd)));
}

SlidingStrip::SlidingStrip(DisplayObject& strip, SlideDirection direction, Callback onMove)
    : strip_(strip), direction_(direction), onMove_(std::move(onMove)) {
    // The limits are measured once, here. For a strip from 0 to 1500 in a parent from 0 to 1000
    // they are -500 and 0: at -500 the two far ends meet. They are later compared with the strip's
    // position, which agrees with them when the strip is built at position 0 in an unscaled
    // parent. The strip has to be at least as long as its parent, so that low is not above high.
    const Bounds own = strip.contentBounds();
    const Bounds parent = strip.parent() ? strip.parent()->contentBounds() : own;
    if (direction == SlideDirection::Horizontal) {
        low = parent.xMax - own.xMax;
        high = parent.xMin - own.xMin;
    } else {
        low = parent.yMax - own.yMax;
        high = parent.yMin - own.yMin;
    }
}

double SlidingStrip::reach() const {
    return direction_ == SlideDirection::Horizontal ? screen().RW : screen().RH;
}

void SlidingStrip::moveTo(double value) {
    if (direction_ == SlideDirection::Horizontal) {
        strip_.setX(value);
    } else {
        strip_.setY(value);
    }
}

// Divides the distance by the time between the last sample and the latest one before it with an
// earlier time. Samples at 100, 116 and 116 ms with x at 10, 50 and 58 skip the middle one and
// give 48 / 16 = 3. Without two different times there is no speed, and so no glide.
std::optional<double> SlidingStrip::releaseSpeed(const std::vector<TouchEvent>& moves, SlideDirection direction) {
    if (moves.size() < 2) return std::nullopt;
    const TouchEvent& last = moves.back();
    // Two samples of one millisecond give no speed; the latest earlier one does.
    for (auto earlier = moves.rbegin() + 1; earlier != moves.rend(); ++earlier) {
        const double time = last.time - earlier->time;
        if (time <= 0) continue;
        const double distance = direction == SlideDirection::Horizontal ? last.position.x - earlier->position.x
                                                                        : last.position.y - earlier->position.y;
        return distance / time;
    }
    return std::nullopt;
}

bool SlidingStrip::touch(const TouchEvent& event) {
    const double finger = along(event.position);
    switch (event.phase) {
        case TouchPhase::Began:
            grip_ = finger - place();
            moveDots_ = {event};
            isFocus = true;
            tweens().cancel(strip_);
            slideAuto.cancel();
            return true;
        case TouchPhase::Moved: {
            if (focusChild) {
                // The callback is taken out before it runs, so it runs once even if it leads back
                // here.
                if (resetFocusChild) std::exchange(resetFocusChild, {})();
                if (direction_ == SlideDirection::Vertical) focusChild.reset();
            }
            if (!isFocus) {
                isFocus = true;
                // A move without a press takes its grip here, so the strip does not jump to the
                // finger.
                grip_ = finger - place();
            }
            touches().setStageFocus(strip_);
            if (onMove_) onMove_();
            const double wanted = finger - grip_;
            if (wanted >= low && wanted <= high) {
                moveTo(wanted);
            } else {
                // Past a limit the strip covers half of the wanted distance and is gripped anew.
                // From 0 with a high limit of 0, two moves of 20 bring it to 10 and then to 20.
                moveTo(place() + (wanted - place()) / 2);
                grip_ = finger - place();
            }
            moveDots_.push_back(event);
            return true;
        }
        default: {
            if (const std::optional<double> speed = releaseSpeed(moveDots_, direction_)) glide(*speed);
            if (place() < low || place() > high) {
                // Cancels a glide started just above: a strip let go outside its range goes
                // straight back.
                slideAuto.cancel();
                backInside(easing::linear);
            }
            touches().releaseFocus(strip_);
            moveDots_.clear();
            isFocus = false;
            return true;
        }
    }
}

// The speed falls by the same amount each tick, so a glide lasts about 20 ticks. A release at 2
// moves the strip by 30, then 28.5 and so on, about 315 in total if no limit is met.
void SlidingStrip::glide(double release) {
    auto speed = std::make_shared<double>(release);
    slideAuto = timers().every(*this, kGlideTickMs, [this, speed, release](const TimerEvent& tick) {
        const double next = place() + kGlideReach * *speed;
        if (next >= low && next <= high) {
            moveTo(next);
        } else {
            const double stretched = place() + (next - place()) * kStretch;
            moveTo(std::clamp(stretched, low - kOvershoot * reach(), high + kOvershoot * reach()));
        }
        const double slower = *speed - kGlideLoss * release;
        // The sign test catches a speed that steps over zero by rounding, in either direction of
        // slide.
        const bool stops = slower == 0 || (slower > 0) != (release > 0);
        *speed = slower;
        if (!stops) return;
        tick.timer.cancel();
        if (place() < low || place() > high) backInside(easing::outQuad);
    });
}

// To be called with the strip outside its range: from inside, it would be sent to the high limit.
// One axis is set, so the other coordinate stays as it is.
void SlidingStrip::backInside(Easing easing) {
    tweens().cancel(strip_);
    const double target = place() < low ? low : high;
    Tween back{.time = kBackMs, .easing = easing};
    if (direction_ == SlideDirection::Horizontal) {
        back.x = target;
    } else {
        back.y = target;
    }
    tweens().to(strip_, back);
}

SlidingStrip& addTableViewTouchListener(DisplayObject& strip, SlideDirection direction, Callback onMove) {
    return attachListener(strip, strip.attach<SlidingStrip>(strip, direction, std::move(onMove)));
}

PiecePlacing::PiecePlacing(DisplayObject& piece, EdgeSet& edges, Size original, Handle<DisplayObject> tiedEdge,
                           Callback onAllPlaced)
    : piece_(piece),
      edges_(edges),
      original_(original),
      tiedEdge_(std::move(tiedEdge)),
      onAllPlaced_(std::move(onAllPlaced)) {
    listener_ =
        TouchRecordMgr().addTableListener(piece, *this, [this](const TouchEvent& event) { return touch(event); });
}

void PiecePlacing::slideTo(Vec2 onScreen, Callback then) {
    const Vec2 target = piece_.parent() ? piece_.parent()->contentToLocal(onScreen) : onScreen;
    tweens().to(piece_, {.time = kSlideMs, .x = target.x, .y = target.y, .onComplete = std::move(then)}, *this);
}

bool PiecePlacing::touch(const TouchEvent& event) {
    if (isDead) return true;
    switch (event.phase) {
        case TouchPhase::Began:
            touches().setStageFocus(piece_);
            isFocus_ = true;
            last_ = event.position;
            if (edges_.group) {
                tweens().cancel(*edges_.group);
                edges_.group->setAlpha(1);
            }
            tweens().cancel(piece_);
            return true;
        case TouchPhase::Moved: {
            if (!isFocus_) return true;
            const Vec2 scale = piece_.parent() ? piece_.parent()->scales() : Vec2{1, 1};
            const Vec2 moved = event.position - last_;
            piece_.translate({moved.x / scale.x, moved.y / scale.y});
            last_ = event.position;
            return true;
        }
        default: {
            if (!isFocus_) return true;
            isFocus_ = false;
            // The piece's origin decides, not its box. A piece with no bounds under its name goes
            // to the bottom, as after a miss.
            const Vec2 at = piece_.localToContent();
            const std::optional<Bounds> target = edges_.tiedBounds ? edges_.tiedBounds(piece_.name) : std::nullopt;
            if (target && target->contains(at)) {
                // Set before the slide, so that the piece cannot be taken up again or counted
                // twice while it moves.
                isDead = true;
                slideTo(target->center(), [this] {
                    if (tiedEdge_) tiedEdge_->isVisible = false;
                    listener_.disconnect();
                    // The count falls at the end of a slide, so the piece whose slide ends last
                    // makes the call, with the callback it was given.
                    if (--edges_.count == 0 && onAllPlaced_) onAllPlaced_();
                });
            } else {
                const Bounds screenBox = SCREEN_BOUNDS();
                // The original size sets the margin, whatever the piece's present scale. The
                // std::max below keeps the bounds in order for a piece wider than the screen.
                const double half = original_.width / 2;
                const double x =
                    std::clamp(at.x, screenBox.xMin + half, std::max(screenBox.xMin + half, screenBox.xMax - half));
                slideTo({x, screen().B - original_.height / 2});
            }
            if (edges_.group) edges_.group->setAlpha(0);
            touches().releaseFocus(piece_);
            return true;
        }
    }
}

PiecePlacing& moveTouch(DisplayObject& piece, EdgeSet& edges, Size original, Handle<DisplayObject> tiedEdge,
                        Callback onAllPlaced) {
    return piece.attach<PiecePlacing>(piece, edges, original, std::move(tiedEdge), std::move(onAllPlaced));
}

BugTouch::BugTouch(WalkingFigure& figure, Group& figures, Group& garbageGroup, figures::FigureFactory& factory,
                   MatchCounter& counter)
    : figure_(figure), figures_(figures), garbage_(garbageGroup), factory_(factory), counter_(counter) {
    figure_.touch.listen(*this, [this](const TouchEvent& event) { return touch(event); });
}

bool BugTouch::touch(const TouchEvent& event) {
    if (figure_.isDead) return true;
    switch (event.phase) {
        case TouchPhase::Began:
            touches().setStageFocus(figure_);
            isFocus_ = true;
            last_ = event.position;
            // The speed is put aside and zeroed, so that the figure does not walk on under the
            // finger; walkOn() gives it back.
            keptSpeed_ = std::exchange(figure_.speed, Vec2{});
            figure_.toFront();
            figure_.loseTheFreedom = true;
            playMove(kWalkingTimeScale);
            return true;
        case TouchPhase::Moved:
            if (!isFocus_) return true;
            figure_.translate(event.position - last_);
            last_ = event.position;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!isFocus_) return true;
            isFocus_ = false;
            touches().releaseFocus(figure_);
            // Looked for before the boundary check, since a matched figure leaves the group and
            // must not walk on.
            if (WalkingFigure* twin = twinUnder()) {
                vanishWith(*twin);
                return true;
            }
            // The box is tested with a margin of 5 that leaves its centre where it was, so the
            // difference of the centres is the shift for the position. The speed stays zero until
            // the slide back is over.
            if (const BoxMove inside = clampBoxInToBox(figure_.contentBounds().grown(5), figure_.clampBoundary);
                inside.hasMoved) {
                const Vec2 target = figure_.position() + (inside.center - figure_.contentBounds().center());
                tweens().to(figure_,
                            {.time = kBackInsideMs, .x = target.x, .y = target.y, .onComplete = [this] { walkOn(); }});
            } else {
                walkOn();
            }
            return true;
    }
    return true;
}

// A twin has the same nameId, is not dead, and has the dragged figure's origin inside its box.
// With several, the first among the children is taken.
WalkingFigure* BugTouch::twinUnder() const {
    const Vec2 at = figure_.localToContent();
    for (DisplayObject* child : figures_.children()) {
        auto* other = dynamic_cast<WalkingFigure*>(child);
        if (other && other != &figure_ && !other->isDead && other->nameId == figure_.nameId &&
            other->contentBounds().contains(at)) {
            return other;
        }
    }
    return nullptr;
}

void BugTouch::vanishWith(WalkingFigure& twin) {
    for (WalkingFigure* matched : {&figure_, &twin}) {
        // The dancer is removed while the handle still leads to it; the handle is emptied after
        // that.
        if (figures::SkeletonFigure* skeleton = matched->spineMsg.get()) factory_.removeDancer(*skeleton);
        matched->spineMsg = {};
        matched->isVisible = false;
        matched->isDead = true;
        garbage_.insert(*matched);
    }
    ++counter_.count;
    if (Text* text = counter_.text.get()) {
        text->setText("x" + std::to_string(counter_.count));
        text->setX(screen().R - 0.7 * text->width());
        tweens().to(*text, {.time = kPulseMs, .xScale = 2, .yScale = 2});
        // The delay equals the first tween's time, so the text swells and then shrinks instead of
        // doing both at once.
        tweens().to(*text, {.delay = kPulseMs, .time = kPulseMs, .xScale = 1, .yScale = 1});
    }
}

// Undoes what the press set, then puts the timers and the boundary check to fixed values rather
// than to those they had when the figure was caught.
void BugTouch::walkOn() {
    figure_.speed = keptSpeed_;
    figure_.loseTheFreedom = false;
    figure_.checkBoundaryTime = -1;
    if (figure_.resetCounter) figure_.resetCounter();
    figure_.suspect_timer = -1;
    figure_.scared_timer = figure_.scared_timer_delay;
    playMove(1);
}

void BugTouch::playMove(double timeScale) const {
    if (figures::SkeletonFigure* skeleton = figure_.spineMsg.get()) {
        skeleton->setAnimationByName(0, "move", true).timeScale = timeScale;
    }
}

BugTouch& addBugTouch(WalkingFigure& figure, Group& figures, Group& garbageGroup, figures::FigureFactory& factory,
                      MatchCounter& counter) {
    return figure.attach<BugTouch>(figure, figures, garbageGroup, factory, counter);
}

DragEvent::DragEvent(DisplayObject& object) : object_(object) {
    listener_ = object.touch.listen(*this, [this](const TouchEvent& event) { return touch(event); });
}

bool DragEvent::touch(const TouchEvent& event) {
    if (lock) return false;
    if (event.phase == TouchPhase::Began) {
        touches().setFocus(object_, event.id);
        last_ = event.position;
        if (onPress) onPress(event);
        return true;
    }
    // The object follows the finger that pressed it; events of other fingers are declined.
    if (touches().focusOf(event.id) != &object_) return false;
    if (event.phase == TouchPhase::Moved) {
        object_.translate(event.position - last_);
        last_ = event.position;
        if (onMoved) onMoved(event);
        return true;
    }
    // Runs while the finger still holds the focus, which is released after it.
    if (onRelease) onRelease(event);
    touches().releaseFocus(event.id);
    return true;
}

DragEvent* addDragEvent(DisplayObject* object) {
    return object ? &object->attach<DragEvent>(*object) : nullptr;
}

}  // namespace tolvo::craft::touch_handler
