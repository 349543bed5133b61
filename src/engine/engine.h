#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/service.h"
#include "engine/device/device_info.h"
#include "engine/files/folders.h"

namespace tolvo {

struct EngineOptions {
    DeviceInfo device;
    Folders folders;
    /// Draws off screen, and only when asked to.
    bool headless = false;
    Size windowSize{1366, 1024};
    /// A real window covers its display, and F11 switches it to a window of `windowSize` and back.
    bool fullScreen = false;
    /// The desktop's screen is made, in place of `device.pixels`, from the shape that its window really has when it is
    /// first shown, from 3:4 upright to 20:9 wide. A later change of the window's size scales it with bars.
    bool screenTakesWindowShape = false;
    /// Absent: the system's entropy.
    std::optional<std::uint64_t> seed;
    AudioOutput audio = AudioOutput::Device;
    /// For tests: a suspend loses the pixels of every canvas texture, as a device that drops its textures does, and
    /// the engine draws them again at the resume.
    bool dropCanvasPixelsAtSuspend = false;
};

/// What is alive in the engine. A screen that cleans up after itself leaves these as it found them.
struct EngineCounts {
    int objects = 0;
    int bodies = 0;
    int timers = 0;
    int transitions = 0;
    int listeners = 0;

    bool operator==(const EngineCounts&) const = default;
};

/// Makes the engine's services, in order, and steps them. It has no clock of its own: the main loop steps it
/// in real time, the simulator and the tests as fast as they like.
class Engine : public Service<Engine> {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// One sixtieth of a second of the game, without drawing. Does nothing while suspended.
    void step();

    /// Cancels every finger, tells the game, and stops time and sound until `resume`. Where the device drops its
    /// textures while the game is away, the canvas textures' pictures are read back first, and `resume` draws them
    /// again before it tells the game: a canvas has nothing to do either way.
    void suspend();
    void resume();
    bool isSuspended() const { return isSuspended_; }

    EngineCounts counts() const;

private:
    struct Services;

    std::unique_ptr<Services> services_;
    bool dropsCanvasPixels_;
    bool isSuspended_ = false;
};

inline Engine& engine() {
    return Engine::get();
}

}  // namespace tolvo
