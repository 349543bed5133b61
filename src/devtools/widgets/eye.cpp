/*
 * Animates an eye by moving a pupil and two eyelid pictures. The pupil and each lid have their own
 * transition, and three flags (closed, squinting, disturbed) decide which lid moves may start.
 * Touches drive it all: a finger away from the eye is stared at and lets the lids open, one on the
 * eye shuts it and makes the linked eyes squint, and a lifted one sends everything back to rest.
 * Eyes are to be made through `create`, as the constructor leaves the pupil's range at zero and
 * the lids unplaced.
 */
#include "devtools/widgets/eye.h"

#include <cmath>

#include "engine/input/touches.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/points.h"

namespace tolvo::devtools {

namespace {

// Shares of the lid's height, measured from the eye's centre. For lids 100 high, closed is y -50
// and 50, while a squint stops at -75 and 85.
constexpr double kClosedShare = 0.5;
constexpr double kSquintTop = 0.75;
constexpr double kSquintBottom = 0.85;
constexpr double kLidMs = 150;
constexpr double kOpenMs = 100;
constexpr double kBlinkMs = 100;
constexpr double kPupilBackMs = 30;
/// How soon a finger that moves off the eye lets it open.
constexpr double kReopenDelay = 50;

}  // namespace

Eye& Eye::create(Group& parent, const EyeOptions& options) {
    Eye& eye = parent.add<Eye>(options);
    // Half the spare width, as the pupil moves both ways from the middle: a white 100 wide and a
    // pupil 40 wide leave 30 on each side.
    eye.wRange_ = (eye.eyeBase_.contentWidth() - eye.eye_.contentWidth()) * 0.5;
    eye.hRange_ = (eye.eyeBase_.contentHeight() - eye.eye_.contentHeight()) * 0.5;
    eye.tEyelid_.setY(eye.restY(Lid::Top));
    eye.bEyelid_.setY(eye.restY(Lid::Bottom));
    eye.start();
    return eye;
}

// The pictures are added in the order in which the members are declared: white, pupil, then lids.
// Reordering those members in the class would change the stacking. The lid ratios are stored as 1
// minus the option, ready to be multiplied.
Eye::Eye(const EyeOptions& options)
    : eyeBase_(Image().newImageRect(*this, options.eyeBase)),
      eye_(Image().newImageRect(*this, options.eye)),
      tEyelid_(Image().newImageRect(*this, options.eyelid)),
      bEyelid_(Image().newImageRect(*this, options.eyelid)),
      tRatio_(1 - options.tRatio),
      bRatio_(1 - options.bRatio),
      tBlinkRatio_(1 - options.tBlinkRatio),
      bBlinkRatio_(1 - options.bBlinkRatio),
      wRatio_(options.wRatio),
      hRatio_(options.hRatio),
      touchable_(options.touchable) {
    name = "eye";
    setMask(listedMask(options.mask));
}

double Eye::restY(Lid lid) const {
    // A lid 50 high with an option of 0.2 has a stored ratio of 0.8 and rests at y -40 above or 40
    // below.
    return lid == Lid::Top ? -lidHeight() * tRatio_ : lidHeight() * bRatio_;
}

Vec2 Eye::lookingAt(Vec2 point) const {
    // Only the direction counts, not the distance, so the pupil goes to the rim of its range. With
    // a range of 30 and a ratio of 0.5, a point straight to the right gives x 15.
    const Vec2 direction = unitAt(angleOf(localToContent(), point));
    return {wRange_ * wRatio_ * direction.x, hRange_ * hRatio_ * direction.y};
}

void Eye::stare(Vec2 point) {
    pupilMove_.cancel();
    const Vec2 to = lookingAt(point);
    pupilMove_ = tweens().to(eye_, {.time = alertness_, .x = to.x, .y = to.y}, *this);
}

void Eye::enterFrameStare(Vec2 point) {
    // A stare still under way would pull the pupil off the place set here.
    pupilMove_.cancel();
    eye_.setPosition(lookingAt(point));
}

void Eye::resume(double delay) {
    pupilMove_ = tweens().to(eye_, {.delay = delay, .time = kPupilBackMs, .x = 0, .y = 0}, *this);
    open();
}

void Eye::moveLids(double top, double bottom, Tween tween) {
    Tween upper = tween;
    upper.y = top;
    // The completion stays with the lower lid alone, so it runs once for the pair.
    upper.onComplete = {};
    tween.y = bottom;
    tMove_ = tweens().to(tEyelid_, std::move(upper), *this);
    bMove_ = tweens().to(bEyelid_, std::move(tween), *this);
}

void Eye::open(double delay) {
    if (!isClosed_ && !isSquinting_) return;
    // The flags stay set through the delay and the move, and are cleared when the lids have
    // arrived.
    moveLids(restY(Lid::Top), restY(Lid::Bottom), {.delay = delay, .time = kOpenMs, .onComplete = [this] {
                                                       isClosed_ = false;
                                                       isSquinting_ = false;
                                                       isDisturbed_ = false;
                                                   }});
}

void Eye::close() {
    if (isClosed_) return;
    isClosed_ = true;
    // A waiting or running `open` would otherwise finish later and clear the flag that was just
    // set.
    tMove_.cancel();
    bMove_.cancel();
    moveLids(-lidHeight() * kClosedShare, lidHeight() * kClosedShare, {.time = kLidMs});
}

void Eye::squint() {
    if (isSquinting_) return;
    isSquinting_ = true;
    tMove_.cancel();
    bMove_.cancel();
    moveLids(-lidHeight() * kSquintTop, lidHeight() * kSquintBottom, {.time = kLidMs});
}

void Eye::blink() {
    // The lid goes to `rest * share` and then back to the rest place it had when the blink began.
    // From -80 with a stored share of 0.75 it comes to -60; a share of 1 keeps it still.
    const auto blinkLid = [this](Picture& lid, double rest, double share, Transition& move) {
        move = tweens().to(lid,
                           {.time = kBlinkMs,
                            .y = rest * share,
                            .onComplete = [this, &lid, rest,
                                           &move] { move = tweens().to(lid, {.time = kBlinkMs, .y = rest}, *this); }},
                           *this);
    };
    blinkLid(tEyelid_, restY(Lid::Top), tBlinkRatio_, tMove_);
    blinkLid(bEyelid_, restY(Lid::Bottom), bBlinkRatio_, bMove_);
}

void Eye::setEyelidRatio(double t, double b) {
    tRatio_ = 1 - t;
    bRatio_ = 1 - b;
    // The lids jump to the new rest places at once, without a transition.
    tEyelid_.setY(restY(Lid::Top));
    bEyelid_.setY(restY(Lid::Bottom));
}

void Eye::setMoveRangeRatio(double w, double h) {
    wRatio_ = w;
    hRatio_ = h;
}

void Eye::setBlinkRatio(double t, double b) {
    tBlinkRatio_ = 1 - t;
    bBlinkRatio_ = 1 - b;
}

void Eye::tiedEyes(Eye& other) {
    linkedEyes_.emplace_back(other);
}

template <typename Flag>
bool Eye::anyLinked(Flag flag) const {
    for (const Handle<Eye>& other : linkedEyes_) {
        // An eye that has been removed leaves an empty handle, which is passed over; with no links
        // the answer is false.
        if (const Eye* eye = other.get(); eye && flag(*eye)) return true;
    }
    return false;
}

bool Eye::anyTiedEyesClosed() const {
    return anyLinked([](const Eye& eye) { return eye.isClosed(); });
}

bool Eye::anyTiedEyesSquinting() const {
    return anyLinked([](const Eye& eye) { return eye.isSquinting(); });
}

bool Eye::anyTiedEyesDisturbed() const {
    return anyLinked([](const Eye& eye) { return eye.isDisturbed(); });
}

void Eye::addTouchHandle(TouchListener handler) {
    // The old listener goes first, so the eye never has two, and an empty handler leaves it with
    // none.
    runtimeTouch_.disconnect();
    if (!handler) return;
    runtimeTouch_ = touches().touch.listen(*this, TouchRecordMgr().createFunctionListener(std::move(handler)));
}

void Eye::start() {
    if (touchable_) addTouchHandle([this](const TouchEvent& event) { return onTouch(event); });
}

bool Eye::onTouch(const TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::Began:
        case TouchPhase::Moved:
            // The eye counts as a circle as wide as its contents: at 100 wide, a finger exactly 50
            // from the centre is still on it.
            if (distance(event.position, localToContent()) > contentWidth() / 2) {
                isDisturbed_ = false;
                stare(event.position);
                // With two eyes linked both ways, a finger on one keeps the other squinting, even
                // though that finger is away from the other.
                if (!anyTiedEyesDisturbed()) open(kReopenDelay);
            } else {
                isDisturbed_ = true;
                close();
                for (const Handle<Eye>& other : linkedEyes_) {
                    if (Eye* eye = other.get()) eye->squint();
                }
            }
            break;
        // A finger taken away by the system has left the eye as surely as one that was lifted.
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            isDisturbed_ = false;
            // With the default delays the pupil starts back after 250 ms and the lids after 500
            // ms.
            resume();
            break;
    }
    return false;
}

void Eye::beforeRemove() {
    // The listener calls into this eye, so it must be gone before the eye is.
    runtimeTouch_.disconnect();
    linkedEyes_.clear();
}

}  // namespace tolvo::devtools
