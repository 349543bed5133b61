#pragma once

#include "engine/core/event.h"
#include "level_doc/format/node_info.h"
#include "level_doc/sprite_documents.h"

namespace tolvo::level_doc {

class LDSprite;

/// One frame animation of a sprite, with at least one frame. A frame that its sheet lacks holds the picture before it.
class LDAnimationNode : public Owner {
public:
    LDAnimationNode(LDSprite& sprite, const AnimationInfo& animation, const AnimationUse& use);

    const std::string& animationName() const { return name_; }
    /// Seconds for one pass.
    double animationTime() const;

    void playAnimation();
    void pauseAnimation() { ticking_.disconnect(); }
    void restartAnimation();
    /// Pauses on the first frame, which shows only if the animation is set to restore it.
    void stopAnimation();
    bool isAnimationPaused() const { return !ticking_.isConnected(); }

    int numberOfFrames() const { return static_cast<int>(frames_.size()); }
    int currentAnimationFrame() const { return currentFrame_; }
    bool isAnimationAtLastFrame() const { return currentFrame_ == numberOfFrames() - 1; }
    /// A frame out of range leaves the present one.
    void setCurrentFrame(int frame);
    void setNextFrame() { setCurrentFrame(currentFrame_ + 1); }
    void setPreviousFrame() { setCurrentFrame(currentFrame_ - 1); }
    void setNextFrameAndLoop() { setCurrentFrame((currentFrame_ + 1) % numberOfFrames()); }
    void setPreviousFrameAndLoop() { setCurrentFrame((currentFrame_ + numberOfFrames() - 1) % numberOfFrames()); }

private:
    struct Frame {
        std::optional<SheetPicture> picture;
        double seconds = 0;
        FrameNotifications notifications;
    };

    void step();
    /// False when the animation does not go on.
    bool endPass();

    LDSprite& sprite_;
    std::string name_;
    PlaybackInfo playback_;
    std::vector<Frame> frames_;
    int currentFrame_ = 0;
    int repetitionsPerformed_ = 0;
    /// The clock's time at which the present frame came; none before the first step.
    std::optional<double> shownSince_;
    Connection ticking_;
};

}  // namespace tolvo::level_doc
