/*
 * Moves, swings and fades objects by handing out tweens. A move out notes the object's position on
 * the object itself; a move in slides it back there and clears the note on arrival, so the two
 * work as a pair. The repeating animations share one loop, in which each finished tween starts the
 * other.
 */
#include "ui/animation/animation.h"

#include <array>

#include "foundation/config/screen_metrics.h"
#include "foundation/helpers/points.h"
#include "foundation/helpers/show_hide.h"

namespace tolvo::ui::animation {
namespace {

constexpr double kMoveInMs = 300;
constexpr double kBlinkInDelayMs = 200;
constexpr double kBlinkOutDelayMs = 500;

/// Where an object that was moved out belongs. It is kept until the object is back there.
struct Home : Owner {
    std::optional<Vec2> position;
};

void sendAway(DisplayObject& object, Vec2 offset, double time, Callback onComplete) {
    const Vec2 from = object.position();
    const Vec2 to = from + offset;
    if (!objectTransOut(object, {.time = time, .x = to.x, .y = to.y, .onComplete = std::move(onComplete)})) return;
    std::optional<Vec2>& home = object.attachOnce<Home>().position;
    // A place already noted wins, so a second move out before the return does not take an
    // off-screen position for home.
    home = home.value_or(from);
    if (time == 0) object.setPosition(to);
}

/// Plays `leg` and `next` by turns, `legs` tweens in all or without end.
void alternate(DisplayObject& object, TransitionManager* transMgr, const Tween& leg, const Tween& next,
               std::optional<int> legs = {}) {
    // A count of 4 plays at 4, 3, 2 and 1 and stops at 0; without a count the loop has no end of
    // its own.
    if (legs && (*legs)-- <= 0) return;
    Tween tween = leg;
    tween.onComplete = [=, &object] { alternate(object, transMgr, next, leg, legs); };
    if (transMgr) {
        transMgr->add(object, std::move(tween));
    } else {
        tweens().to(object, std::move(tween));
    }
}

}  // namespace

void moveOut(Objects objects) {
    const std::array<Vec2, 4> ways{{{0, -screen().RH}, {0, screen().RH}, {-screen().RW, 0}, {screen().RW, 0}}};
    for (std::size_t index = 0; index < objects.size(); ++index) {
        sendAway(*objects[index], ways[index % ways.size()], 0, {});
    }
}

void moveIn(Objects objects) {
    moveInComplex(objects, kMoveInMs);
}

void moveOutComplex(Vec2 center, Objects objects, double time, Callback onComplete) {
    for (DisplayObject* object : objects) {
        const Vec2 away = rotated({screen().RW, 0}, angleOf(center, object->localToContent()));
        sendAway(*object, away, time, std::exchange(onComplete, {}));
    }
}

void moveInComplex(Objects objects, double time, Callback onComplete) {
    for (DisplayObject* object : objects) {
        Home* home = object->attached<Home>();
        if (!home || !home->position) continue;
        // The callback goes to the first object that has a home to return to; when none has, it is
        // not called. The home is cleared only on arrival, so a move out during the slide keeps
        // the old place.
        const auto arrive = [home, done = std::exchange(onComplete, {})] {
            home->position.reset();
            if (done) done();
        };
        objectTransIn(*object, {.time = time, .x = home->position->x, .y = home->position->y, .onComplete = arrive});
    }
}

void breath(DisplayObject& object, double time, double amount, TransitionManager* transMgr) {
    // Both ends are fixed from the scale at the call, so the swing does not drift: from 1 with an
    // amount of 0.1 it goes to 1.1, 0.9, 1.1.
    const auto leg = [&](double change) {
        return Tween{.time = time, .xScale = object.xScale() + change, .yScale = object.yScale() + change};
    };
    alternate(object, transMgr, leg(amount), leg(-amount));
}

void flowing(DisplayObject& object, double time, Vec2 offset, Easing easing, TransitionManager* transMgr) {
    const auto leg = [&](Vec2 to) { return Tween{.time = time, .easing = easing, .x = to.x, .y = to.y}; };
    alternate(object, transMgr, leg(object.position() + offset), leg(object.position() - offset));
}

void blink(DisplayObject& object, double time, std::optional<int> count, TransitionManager* transMgr) {
    // A blink is two tweens, so a count of 3 makes 6, and the last is a fade to 0.
    alternate(object, transMgr, {.delay = kBlinkInDelayMs, .time = time, .alpha = 1},
              {.delay = kBlinkOutDelayMs, .time = time, .alpha = 0}, count ? std::optional(2 * *count) : std::nullopt);
}

}  // namespace tolvo::ui::animation
