/*
 * Moves a fish towards its target each frame and tells its listeners when it is near. The
 * constructor connects the frame work, registers the states and then starts the machine in "free".
 * That state sets a target and a speed and listens for the arrival, and each arrival makes it
 * choose again, which keeps the fish swimming. Leaving the state takes its listener out of the
 * fish's list.
 */
#include "devtools/test2/fish.h"

#include "engine/core/random.h"
#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"

namespace tolvo::devtools {
namespace {

constexpr Size kBodySize{200, 100};
constexpr double kBodyShift = 25;
constexpr Size kHeadSize{50, 50};

Logger fishLog() {
    return Logger({.name = "Fish"});
}

/// Red, green, blue and alpha in hexadecimal.
Color uHexColor(std::string_view digits) {
    return hexColor(fmt::format("#{}", digits));
}

}  // namespace

Fish::Fish() {
    display::newRect(*this, {kBodyShift, 0}, kBodySize).fillColor = uHexColor("FF00ffaa");
    display::newRect(*this, {}, kHeadSize).fillColor = uHexColor("00FFffaa");
    swimming_ = gameClock().enterFrame.listen(*this, [this] { swim(); });
    fish_states::setUp(*this, fsm_);
    fsm_.start("free");
}

void Fish::setTarget(Vec2 point) {
    target = point;
    fishLog().debug(fmt::format("target x={}", point.x));
}

void Fish::addArrivedListener(FishListener listener) {
    arrivedListeners_.push_back(std::move(listener));
}

void Fish::removeArrivedListener(const FishArrivalListener& listener) {
    // An entry that holds a function gives a null pointer here and is kept; objects are matched by
    // address.
    std::erase_if(arrivedListeners_, [&listener](const FishListener& entry) {
        const auto* object = std::get_if<FishArrivalListener*>(&entry);
        return object && *object == &listener;
    });
}

void Fish::removeArrivedListener(std::size_t index) {
    // An index past the end is ignored. Removing an entry lowers the index of those after it by
    // one.
    if (index < arrivedListeners_.size()) arrivedListeners_.erase(arrivedListeners_.begin() + index);
}

void Fish::removeSelf() {
    swimming_.disconnect();
    Group::removeSelf();
}

void Fish::callArriveListeners(FishArrival arrival) {
    arrival.target = *this;
    // A listener may add or remove others.
    const std::vector<FishListener> listeners = arrivedListeners_;
    for (const FishListener& listener : listeners) {
        if (const auto* object = std::get_if<FishArrivalListener*>(&listener)) {
            (*object)->onFishArrvied(arrival);
        } else {
            std::get<std::function<void(const FishArrival&)>>(listener)(arrival);
        }
    }
}

void Fish::swim() {
    if (!target) return;
    const bool isRight = target->x > x();
    // The unscaled figure faces left, so it is mirrored when the target is to the right; an equal
    // x counts as left.
    setXScale(isRight ? -1 : 1);
    // Both axes move a full step every frame, so at the target's height the fish swings about it
    // by up to speed.y.
    translate({isRight ? speed.x : -speed.x, target->y > y() ? speed.y : -speed.y});
    const double away = distance(position(), *target);
    fishLog().debug(fmt::format("distance {}", away));
    // With a width of 200 and a speed of 4 across, arrival begins within 104 of the target. It is
    // told again every frame until the target moves out of that range.
    if (away <= std::abs(speed.x) + width() / 2) callArriveListeners({.position = position()});
}

namespace fish_states {

void FreeState::enter(const figures::StateEvent&) {
    newCourse(object);
    // The list keeps a bare pointer to this state, and leave() removes it by the same base
    // address.
    object.addArrivedListener(static_cast<FishArrivalListener*>(this));
}

void FreeState::onFishArrvied(const FishArrival& arrival) {
    if (arrival.target) newCourse(*arrival.target);
}

void FreeState::newCourse(Fish& fish) const {
    fish.setTarget(generateTarget());
    fish.setSpeed(rng().integer(4, 10), rng().integer(1, 6));
}

Vec2 FreeState::generateTarget() const {
    const double x = object.x();
    const double right = screen().R + kMargin;
    const double left = screen().L - kMargin;
    // At or past one edge the fish is sent beyond the other; in between either side may come up.
    // With L 0 and R 1000, an x of 0 gives 1100 and an x of 1000 gives -100.
    const double targetX = x <= screen().L ? right : x >= screen().R ? left : (rng().integer(0, 1) == 0 ? left : right);
    // The range is in order only on a screen at least two margins, or 200 units, high.
    const double targetY =
        rng().integer(static_cast<int>(screen().T + kMargin), static_cast<int>(screen().B - kMargin));
    return {targetX, targetY};
}

void RestState::enter(const figures::StateEvent&) {
    text.setText("resting");
    timer_ = timers().after(*this, kRestMs, [this] { dsm.doEvent("idle"); });
}

void setUp(Fish& fish, figures::BaseStateMachine& machine) {
    machine.registerStateObject(makeOwned<FreeState>(fish));
    machine.registerStateObject(makeOwned<IdleState>(fish));
    machine.addEvent({"start", {figures::kNoState}, "free"});
    machine.addEvent({"free", {figures::kAnyState}, "free"});
}

}  // namespace fish_states
}  // namespace tolvo::devtools
