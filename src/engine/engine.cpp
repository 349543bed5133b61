#include "engine/engine.h"

#include <malloc.h>

#include "engine/core/event_loop.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/display/canvas_texture.h"
#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/files/files.h"
#include "engine/http/http.h"
#include "engine/input/touches.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/screens/scene_manager.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/time/clock.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"

namespace tolvo {
namespace {

/// With a heap each, the threads that unpack pictures would all hold on to the most that they ever needed.
struct OneHeap {
    OneHeap() { mallopt(M_ARENA_MAX, 1); }
};

/// Frees what has been removed, while the services that its destructors may use are still there.
struct FreeRemains {
    ~FreeRemains() { eventLoop().endFrame(); }
};

/// The device, whose screen may take its shape from the window as it is now shown, which a window manager may have
/// made another than the one asked for. The graphics show that screen from the first picture on.
DeviceInfo shownDevice(const EngineOptions& options, Graphics& graphics) {
    DeviceInfo info = options.device;
    if (!options.screenTakesWindowShape) return info;
    info.pixels = desktopScreenOf(graphics.windowSize());
    graphics.setScreen(info.visibleArea(), info.pixelRatio());
    return info;
}

}  // namespace

/// Made from the top down, and ended from the bottom up.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : random(options.seed),
          files(options.folders),
          graphics({.headless = options.headless,
                    .windowSize = options.windowSize,
                    .fullScreen = options.fullScreen,
                    .visibleArea = options.device.visibleArea(),
                    .pixelRatio = options.device.pixelRatio()}),
          device(shownDevice(options, graphics), !options.headless),
          audio(files, options.audio) {}

    OneHeap oneHeap;
    EventLoop loop;
    Random random;
    Clock clock;
    Files files;
    Graphics graphics;
    Device device;
    Audio audio;
    Http http;
    Timers timers;
    Tweens tweens;
    Touches touches;
    Physics physics;
    Skeletons skeletons;
    SpriteTicker sprites;
    FreeRemains freeRemains;
    Stage stage;
    SceneManager scenes;
};

Engine::Engine(const EngineOptions& options)
    : services_(std::make_unique<Services>(options)), dropsCanvasPixels_(options.dropCanvasPixelsAtSuspend) {}

Engine::~Engine() = default;

void Engine::step() {
    if (isSuspended_) return;
    Services& all = *services_;
    // An empty event, for the sake of work that was put off between steps.
    guarded([] {});
    all.clock.advance();
    all.touches.update();
    all.http.update();
    all.audio.update(kFrameMs);
    all.timers.update();
    all.tweens.update();
    all.physics.step();
    all.sprites.step();
    all.clock.enterFrame.emit();
    all.loop.endFrame();
    guarded([&] { all.graphics.update(); });
    all.device.update();
}

void Engine::suspend() {
    if (std::exchange(isSuspended_, true)) return;
    touches().cancelAll();
    touches().update();
    device().applicationEvent.emit(ApplicationEvent::Suspend);
    audio().setSuspended(true);
    if (dropsCanvasPixels_) CanvasTexture::dropAllPixels();
}

void Engine::resume() {
    if (!std::exchange(isSuspended_, false)) return;
    if (dropsCanvasPixels_) CanvasTexture::restoreAllPixels();
    audio().setSuspended(false);
    device().applicationEvent.emit(ApplicationEvent::Resume);
}

EngineCounts Engine::counts() const {
    Services& all = *services_;
    EngineCounts counts{
        .bodies = all.physics.bodyCount(), .timers = all.timers.activeCount(), .transitions = all.tweens.activeCount()};
    const auto countListeners = [&counts](const auto&... events) { counts.listeners += (events.count() + ...); };
    counts.listeners += all.sprites.playingCount();
    countListeners(all.clock.enterFrame, all.touches.touch, all.touches.tap, all.touches.fingerEnded,
                   all.physics.collision, all.device.applicationEvent, all.device.key, all.loop.unhandledError);
    forEachInTree(all.stage, [&](const DisplayObject& object) {
        ++counts.objects;
        countListeners(object.touch, object.tap, object.collision, object.removing, object.finalize);
    });
    return counts;
}

}  // namespace tolvo
