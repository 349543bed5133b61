/*
 * Runs the dot that the child drags as a cycle of scale changes and short windows of sound. The
 * constructor makes the breathing timer paused, start() springs the dot in and then lets it
 * breathe, startDrag() stops the breathing, and pauseCut() brings it back. The timer and the
 * tweens write the same scale, so they have to take turns. The sound is held from one drag to the
 * next, paused between the windows that cut() opens.
 */
#include "craft/scissor.h"

#include <cmath>

#include "engine/display/display.h"
#include "foundation/config/assets.h"
#include "foundation/graphics/image.h"

namespace tolvo::craft {
namespace {

constexpr const char* kDotImage = "/scene/draw/dragDot1.png";
constexpr Size kDotSize{210, 210};
constexpr double kBreathPeriod = 20;
constexpr double kBreathSwell = 0.2;
constexpr int kBreathTicks = 360;
constexpr double kEntryTime = 500;
constexpr double kEntryScale = 0.5;
constexpr double kGrowTime = 100;
constexpr double kShrinkTime = 300;
constexpr double kDragAlpha = 0.6;
/// Each move keeps the scissors' sound going this long.
constexpr double kSoundWindow = 400;

}  // namespace

Scissor::Scissor(CraftHost& host) : host_(host) {
    // Clear rather than hidden, so that showing the scissor's parts again leaves it clear.
    Rect& grip = display::newRect(*this, {}, kGrip);
    grip.setAlpha(0);
    grip.isHitTestable = true;
    Group& dot = display::newGroup(*this);
    Image().newImageRect(dot, image(kDotImage)).setSize(kDotSize);
    dot.setScale(kDotScale);
    tiedDot_ = dot;
    breath();
}

Scissor::~Scissor() = default;

void Scissor::beforeRemove() {
    if (cutSound_) cutSound_->stop();
    cutSound_.reset();
}

void Scissor::start() {
    tweens_.cancel(*tiedDot_);
    tiedDot_->setScale(kEntryScale);
    tweens_.add(*tiedDot_, {.time = kEntryTime,
                            .easing = easing::outElastic,
                            .xScale = kDotScale,
                            .yScale = kDotScale,
                            .onComplete = [this] { breath(); }});
}

void Scissor::breath() {
    if (breathTimer_.isActive()) {
        breathTimer_.resume();
        return;
    }
    breathTimer_ = timers_.setInterval(kBreathPeriod, [this](const TimerEvent&) {
        breathTick_ = breathTick_ % kBreathTicks + 1;
        // The squared sine swings between 0 and 1, so the scale stays between 0.35 and 0.55. Tick
        // 18 gives 90 degrees and the largest dot, tick 36 gives 180 and the smallest: 720 ms for
        // one breath. The wrap after tick 360, at 1800 degrees, falls on a smallest dot and so
        // does not show.
        const double swell = std::sin(toRadians(5.0 * breathTick_));
        tiedDot_->setScale(kDotScale + kBreathSwell * swell * swell);
    });
    breathTimer_.pause();
}

void Scissor::startDrag() {
    if (isStartToHint_) return;
    // The dot stays in sight under the finger; the rest of the scissor steps aside.
    for (DisplayObject* child : children()) {
        if (child != tiedDot_.get()) child->isVisible = false;
    }
    isStartToHint_ = true;
    // One sound at a time: the held one is reused while it lasts, and any other stops before a new one is kept.
    if (!cutSound_ || !cutSound_->isPlaying()) {
        if (auto handle = host_.sndMgr.cut()) {
            if (cutSound_) cutSound_->stop();
            cutSound_ = handle;
        }
    }
    // Stopped before the growth is added: a breathing tick would overwrite the tweened scale, and
    // a shrink still running would resume the breathing when it completes.
    breathTimer_.pause();
    tweens_.cancelAll();
    tiedDot_->setAlpha(kDragAlpha);
    tweens_.add(*tiedDot_, {.time = kGrowTime, .easing = easing::outExpo, .xScale = 1, .yScale = 1});
}

void Scissor::endDrag() {
    for (DisplayObject* child : children()) {
        if (child != tiedDot_.get()) child->isVisible = true;
    }
    isStartToHint_ = false;
}

void Scissor::pauseCut() {
    tweens_.cancel(*tiedDot_);
    tiedDot_->setAlpha(1);
    tweens_.add(*tiedDot_, {.time = kShrinkTime,
                            .easing = easing::outExpo,
                            .xScale = kDotScale,
                            .yScale = kDotScale,
                            .onComplete = [this] { breath(); }});
    closeSoundWindow();
    endDrag();
}

void Scissor::cut() {
    // A move inside an open window does not lengthen it. With moves at 0, 100 and 390 ms the sound
    // pauses at 400, and a move at 410 opens a new window.
    if (isStartToCut_) return;
    isStartToCut_ = true;
    if (cutSound_) cutSound_->resume();
    cutTimer_ = timers_.setTimeout(kSoundWindow, [this] { closeSoundWindow(); });
}

void Scissor::closeSoundWindow() {
    cutTimer_.cancel();
    isStartToCut_ = false;
    if (cutSound_) cutSound_->pause();
}

void Scissor::clear() {
    tweens_.cancelAll();
    timers_.cancelAll();
    // Comes last, once the tweens and timers that call back into the scissor are cancelled.
    removeSelf();
}

}  // namespace tolvo::craft
