#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/display/picture.h"

namespace tolvo {

struct SpriteSequence {
    std::string name;
    /// Frames of the sheet, in order; when empty, all of them.
    std::vector<int> frames;
    /// Milliseconds for one pass; 0 shows a new frame every step.
    double time = 0;
    /// Passes to play; 0 is for ever.
    int loopCount = 0;
    /// A sheet other than the sprite's.
    std::optional<ImageSheet> sheet;
};

enum class SpritePhase { Began, Next, Loop, Ended };

/// A picture that steps through sequences of frames. It starts paused on the first frame of the first. Its size
/// follows the frame's, keeping any stretch given by `setSize`.
class Sprite : public Picture {
public:
    Sprite(const ImageSheet& sheet, std::vector<SpriteSequence> sequences);
    ~Sprite() override { pause(); }

    /// Pauses on the sequence's first frame. Throws for an unknown name.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return current().name; }

    /// Goes on from the present frame, or from the start after the end.
    void play();
    void pause();
    bool isPlaying() const { return place_ >= 0; }

    /// The place within the sequence, from 0; kept within it.
    void setFrame(int index);
    int frame() const { return frame_; }
    int numFrames() const { return static_cast<int>(current().frames.size()); }

protected:
    void onEnd() override { pause(); }

private:
    friend class SpriteTicker;

    const SpriteSequence& current() const { return sequences_[sequence_]; }
    void choose(std::size_t sequence);
    void show(int index);
    void step();

    // What a step reads comes first.
    /// Milliseconds played, over all passes.
    double elapsed_ = 0;
    /// The sequence's milliseconds a frame, kept here so that a step need not look at the sequence.
    double frameMs_ = 0;
    /// Its place among the playing sprites; -1 while paused.
    int place_ = -1;
    int frame_ = 0;
    bool hasEnded_ = false;
    std::vector<SpriteSequence> sequences_;
    std::size_t sequence_ = 0;
    Size frameSize_;

public:
    /// `Ended` comes once the last frame has had its time, and that frame stays.
    Event<SpritePhase> spriteEvent;
};

/// Steps the playing sprites, once a frame, just before the clock's enterFrame, in the order they began to play.
/// A list of its own keeps a crowd of sprites cheap: no listener, callback or lifetime for each.
class SpriteTicker : public Service<SpriteTicker> {
public:
    /// One that begins to play meanwhile waits for the next step, and one paused meanwhile is not stepped.
    void step();
    int playingCount() const { return static_cast<int>(playing_.size()) - gaps_; }

private:
    friend class Sprite;

    void add(Sprite& sprite);
    void remove(Sprite& sprite);

    /// Paused ones leave a gap, closed after the step.
    std::vector<Sprite*> playing_;
    int gaps_ = 0;
};

}  // namespace tolvo
