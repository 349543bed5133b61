#pragma once

#include <optional>
#include <string>
#include <vector>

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

    /// `Ended` comes once the last frame has had its time, and that frame stays.
    Event<SpritePhase> spriteEvent;

    /// Pauses on the sequence's first frame. Throws for an unknown name.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return current().name; }

    /// Goes on from the present frame, or from the start after the end.
    void play();
    void pause() { ticking_.disconnect(); }
    bool isPlaying() const { return ticking_.isConnected(); }

    /// The place within the sequence, from 0; kept within it.
    void setFrame(int index);
    int frame() const { return frame_; }
    int numFrames() const { return static_cast<int>(current().frames.size()); }

private:
    const SpriteSequence& current() const { return sequences_[sequence_]; }
    double frameTime() const;
    void show(int index);
    void step();

    std::vector<SpriteSequence> sequences_;
    std::size_t sequence_ = 0;
    int frame_ = 0;
    Size frameSize_;
    /// Milliseconds played, over all passes.
    double elapsed_ = 0;
    bool hasEnded_ = false;
    Connection ticking_;
};

}  // namespace tolvo
