/*
 * Plays a sprite's frame animation on the game clock's frame event. The constructor turns each
 * frame into a picture and a duration, step waits until the present frame has run out, and endPass
 * decides between another pass and stopping. Whether it plays is held only by the connection to
 * the clock. Listeners may remove the sprite, so isAlive is asked after an emit before the sprite
 * is used again.
 */
#include "level_doc/motion/animation_node.h"

#include "engine/time/clock.h"
#include "level_doc/nodes/sprite.h"
#include "level_doc/runtime.h"

namespace tolvo::level_doc {

LDAnimationNode::LDAnimationNode(LDSprite& sprite, const AnimationInfo& animation, const AnimationUse& use)
    : sprite_(sprite), name_(animation.uniqueName), playback_(use.playback) {
    for (const LDAnimationFrameInfo& frame : animation.frames) {
        auto picture =
            spriteDocuments().pictureOf(frame.frameName, animation.sheetName, use.documentName, animation.sheetImage);
        // 3 units at 0.1 seconds a unit make a frame of 0.3 seconds.
        frames_.push_back({std::move(picture), frame.delayUnits * playback_.delayPerUnit, frame.notifications});
    }
}

double LDAnimationNode::animationTime() const {
    double seconds = 0;
    for (const Frame& frame : frames_) seconds += frame.seconds;
    return seconds;
}

void LDAnimationNode::playAnimation() {
    if (isAnimationPaused()) ticking_ = gameClock().enterFrame.listen(*this, [this] { step(); });
}

void LDAnimationNode::restartAnimation() {
    setCurrentFrame(0);
    playAnimation();
}

void LDAnimationNode::stopAnimation() {
    pauseAnimation();
    currentFrame_ = 0;
    if (playback_.restoresFirstFrame) setCurrentFrame(0);
}

void LDAnimationNode::setCurrentFrame(int frame) {
    if (frame >= 0 && frame < numberOfFrames()) currentFrame_ = frame;
    // Runs for a rejected index too, which then shows the present frame again. A frame without a
    // picture leaves the sprite's fill and size alone.
    if (const auto& picture = frames_[currentFrame_].picture) {
        sprite_.fill = picture->paint;
        sprite_.setSize(picture->size);
    }
}

void LDAnimationNode::step() {
    // The first step only notes the time, so the first frame gets its full duration from when play
    // begins, not from construction.
    if (!shownSince_) {
        shownSince_ = gameClock().now();
        return;
    }
    if (!gameClock().hasReached(*shownSince_ + frames_[currentFrame_].seconds * 1000)) return;
    // Counts from now, not from the moment the frame was due, so a slow game delays the animation
    // but skips no frame.
    shownSince_ = gameClock().now();
    if (!isAnimationAtLastFrame()) {
        setNextFrame();
    } else if (endPass()) {
        setCurrentFrame(0);
    } else {
        return;
    }
    const FrameNotifications& notifications = frames_[currentFrame_].notifications;
    ldNotifications().animationFrame.emit(sprite_, notifications);
    if (isAlive()) sprite_.animationHasChangedFrame.emit(notifications);
}

bool LDAnimationNode::endPass() {
    ldNotifications().animationHasEnded.emit(sprite_);
    if (isAlive()) sprite_.animationHasEnded.emit();
    // A listener may have removed the sprite, or given it another animation.
    if (!isAlive() || sprite_.ldActiveAnimNode() != this) return false;
    // With 2 repetitions the first end counts 1 and goes on, and the second counts 2 and stops. A
    // looping animation does not count.
    if (playback_.loops || ++repetitionsPerformed_ < playback_.repetitions) return true;
    stopAnimation();
    return false;
}

}  // namespace tolvo::level_doc
