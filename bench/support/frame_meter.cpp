/*
 * Runs the driver's frames one by one, measures each, and hands the figures to a listener. A frame
 * is one engine step followed by a picture, which is either rasterised to the end or merely
 * recorded. One helper gathers the frames of a given play into a list, and the yardstick uses it
 * for a plain scene that other figures are compared with.
 */
#include "bench/support/frame_meter.h"

#include "bench/support/measures.h"
#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "foundation/config/screen_metrics.h"
#include "tools/simulator/driver.h"

namespace tolvo::bench {
namespace {

/// Each gives the number of draw calls.
int rasterise() {
    graphics().drawFrame();
    // Without this wait, work still pending in the renderer would fall outside this frame's time.
    graphics().renderer().finish();
    return graphics().drawCalls();
}

int record() {
    const Size window = graphics().windowSize();
    const Pass pass{.root = stage(), .area = graphics().options().visibleArea, .mayStandIn = true};
    return static_cast<int>(graphics().renderer().record(pass, {0, 0, window.width, window.height}).calls.size());
}

}  // namespace

FrameMeter::FrameMeter(Listener onFrame, int stride) : onFrame_(std::move(onFrame)), stride_(stride) {
    graphics().renderer().finish();
}

void FrameMeter::runFrame() {
    const double wallStart = wallMs();
    const double cpuStart = processCpuMs();
    const double threadStart = threadCpuMs();
    // Cleared just before the step, as the recording is before the picture, so that each sum holds
    // this frame alone.
    profile_.solver = {};
    engine().step();
    const double stepMs = threadCpuMs() - threadStart;

    Frame frame{.solverMs = profile_.solver.ms, .opensScreen = scenes().current() != screen_.get()};
    // A new screen stays unseen until its view has some opacity. One that opens at zero and shows
    // three frames later is revealed in that later frame; one that opens visible is revealed at
    // once. With no screen the flag is false, so the next line does not reach for a view.
    if (frame.opensScreen) isScreenUnseen_ = scenes().current() != nullptr;
    frame.revealsScreen = isScreenUnseen_ && scenes().current()->view().alpha() > 0;
    if (frame.revealsScreen) isScreenUnseen_ = false;
    // The count comes first in the condition, so it advances in every frame, whatever the rest
    // says.
    frame.isRasterised = count_++ % stride_ == 0 || frame.opensScreen || frame.revealsScreen;
    profile_.recording = {};
    const int shown = graphics().picturesShown();
    frame.drawCalls = frame.isRasterised ? rasterise() : record();
    frame.isShown = graphics().picturesShown() > shown;
    frame.wholeMs = wallMs() - wallStart;
    frame.cpuMs = processCpuMs() - cpuStart;
    // A step of 5 ms with 3 in the solver and 1 ms of recording gives 3.
    frame.ownMs = stepMs - frame.solverMs + profile_.recording.ms;

    screen_ = scenes().current();
    onFrame_(frame);
}

Frames yardstick() {
    constexpr int kLayers = 6;
    constexpr int kYardstickFrames = 100;
    // Half transparent, so that every layer has to be blended with those behind it.
    constexpr Pixel kHaze{40, 80, 120, 128};
    constexpr Color kShade{0.98, 0.98, 0.98};
    const Size window = graphics().windowSize();
    const TexturePtr haze = makeTexture({static_cast<int>(window.width), static_cast<int>(window.height), kHaze});
    Group& layers = display::newGroup(stage());
    layers.setPosition(screen().center());
    std::vector<Picture*> pictures;
    for (int layer = 0; layer < kLayers; ++layer)
        pictures.push_back(&display::newImageRect(layers, haze, screen().size()));
    scenes().clear();
    Frames frames = framesOf([&] {
        for (int frame = 0; frame < kYardstickFrames; ++frame) {
            // A tint that changes a little every frame, so that each frame is drawn whole.
            for (Shape* picture : pictures) picture->fillColor = frame % 2 == 0 ? kWhite : kShade;
            sim::runFrames(1);
        }
    });
    layers.removeSelf();
    return frames;
}

Frames framesOf(const std::function<void()>& play, int stride) {
    Frames frames;
    // The meter is made after the list it writes to, and lives just long enough to catch what is
    // played.
    const FrameMeter meter([&frames](const Frame& frame) { frames.push_back(frame); }, stride);
    play();
    return frames;
}

}  // namespace tolvo::bench
