/*
 * Draws a countdown bar and reports when it is used up. start() listens to the game clock's
 * frames, and run() turns the time since the last counted frame into a shift of the window, the
 * bar and the clock icon. The window's position decides when the time is up, not timePast. pause()
 * and resume() leave the listener connected and only switch the counting.
 */
#include "craft/models/clock.h"

#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"

namespace tolvo::craft {
namespace {

constexpr double kBelowTop = 100;
constexpr double kIconRaise = -6;

double frameWidth() {
    return Image().listedSize(image("/scene/common/time_bar_frame.png")).width;
}

}  // namespace

Clock& Clock::create(Group& parent, double timeLimit) {
    auto& clock = parent.add<Clock>(timeLimit);
    clock.setPosition({screen().CX, screen().T + kBelowTop});
    return clock;
}

// The window crosses one frame width within the limit: a frame 600 wide and 60 seconds give 10
// units a second.
Clock::Clock(double timeLimit) : timeLimit(timeLimit), speed(timeLimit > 0 ? frameWidth() / timeLimit : 0) {
    ListedImage& frame = Image().newImageRect(*this, image("/scene/common/time_bar_frame.png"));
    frame_ = frame;
    Container& window = add<Container>(frame.size());
    container_ = window;
    bar_ = Image().newImageRect(window, image("/scene/common/time_bar.png"));
    ListedImage& icon = Image().newImageRect(*this, image("/scene/common/clock.png"));
    icon.setPosition({-frame.width() / 2, kIconRaise});
    icon_ = icon;
}

void Clock::start() {
    // A clock that is already listening is left as it is, so start() does not end a pause.
    if (frames_.isConnected()) return;
    isStoped = false;
    firstTimeStep_ = true;
    frames_ = gameClock().enterFrame.listen(*this, [this] { run(gameClock().now()); });
}

void Clock::resume() {
    isStoped = false;
    firstTimeStep_ = true;
}

void Clock::run(double now) {
    if (isStoped) return;
    if (firstTimeStep_) {
        firstTimeStep_ = false;
        lastTime_ = now;
        // The first frame only sets the time to count from, which drops the length of a pause.
        // Without a limit, run() goes on with a dt of 0 and finishes at once.
        if (timeLimit > 0) return;
    }
    const double dt = (now - lastTime_) / 1000;
    lastTime_ = now;
    timePast += dt;
    const double windowLeft = container().contentBounds().xMin;
    const double frameRight = frame().contentBounds().xMax;
    if (timeLimit > 0 && windowLeft < frameRight) {
        const double step = speed * dt;
        container().translate({step, 0});
        // The bar sits inside the window, so the opposite shift holds it still on the screen while
        // the window slides along it.
        bar().translate({-step, 0});
        icon().translate({step, 0});
        return;
    }
    isStoped = true;
    // Emptied before the call, so the callback runs once and may set another through timesUp().
    if (std::function<void()> finished = std::exchange(finished_, {})) finished();
}

}  // namespace tolvo::craft
