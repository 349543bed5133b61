#pragma once

#include <functional>
#include <vector>

#include "engine/core/profile.h"
#include "engine/screens/scene_manager.h"
#include "tools/simulator/frame_runner.h"

namespace tolvo::bench {

/// What one frame took.
struct Frame {
    /// From before the step until the rasteriser has finished: on the wall clock, and in processor time.
    double wholeMs = 0;
    double cpuMs = 0;
    /// The processor time of the step and of recording the picture, less the solver's.
    double ownMs = 0;
    double solverMs = 0;
    int drawCalls = 0;
    /// Otherwise it was only recorded, and its whole time means little.
    bool isRasterised = false;
    /// A picture was made and shown: it was rasterised, and something on screen had changed.
    bool isShown = false;
    /// A screen was made in it.
    bool opensScreen = false;
    /// The first to show anything of its screen. That is a later one than the opening when the screen fades in.
    bool revealsScreen = false;
};

using Frames = std::vector<Frame>;

/// For as long as it lives, every frame that the driver runs is also drawn and measured.
class FrameMeter : public sim::FrameRunner {
public:
    using Listener = std::function<void(const Frame&)>;

    /// Every frame is recorded. One in `stride` is rasterised too, as is the first of each screen.
    /// What the rasteriser still has to do of frames before these is done first, so as not to count in the first.
    explicit FrameMeter(Listener onFrame, int stride = 1);

    void runFrame() override;

private:
    Profile profile_;
    Listener onFrame_;
    int stride_;
    int count_ = 0;
    bool isScreenUnseen_ = false;
    Handle<Scene> screen_ = scenes().current();
};

/// The frames that `play` runs.
Frames framesOf(const std::function<void()>& play, int stride = 1);

/// Frames of nothing but six translucent pictures that fill the window, texel for pixel, each frame drawn whole: the
/// floor that a whole frame is held to. It clears the screens first.
Frames yardstick();

}  // namespace tolvo::bench
