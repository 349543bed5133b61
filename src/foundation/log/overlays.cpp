/*
 * Puts developer text and frames straight on the stage, over the game. A text overlay is found
 * again by its type among the stage's direct children, so the stage itself is the record of which
 * ones exist, and a repeated request reaches the one already there. Two of them refresh themselves
 * from the game clock's frame event, while the message overlay changes only when it is sent new
 * text. The range frame is not looked up: each call makes another, and a timer removes it.
 */
#include "foundation/log/overlays.h"

#include <chrono>
#include <fstream>

#include <unistd.h>

#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "engine/time/timers.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_record.h"

namespace tolvo {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kFadedRed = kRed.withAlpha(170.0 / 255);
constexpr double kFontSize = 64;

// The second field of statm is the resident set in pages, so 2560 pages of 4096 bytes give 10240.
// Both counts start at 0, and a file that cannot be opened therefore gives 0.
long residentKilobytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

/// The overlay of that type, made if the stage has none.
template <typename Overlay>
Overlay& theOverlay() {
    for (DisplayObject* child : stage().children()) {
        if (auto* overlay = dynamic_cast<Overlay*>(child)) return *overlay;
    }
    return stage().add<Overlay>();
}

class MemoryOverlay : public Text {
public:
    MemoryOverlay()
        : Text({.text = getMemoryUsage(),
                .position = {screen().CX - 50, screen().T + 40},
                .fontSize = kFontSize,
                .color = kFadedRed}) {
        setAlpha(0.8);
        gameClock().enterFrame.listen(*this, [this] { onFrame(); });
    }

private:
    // The game's clock makes sixty steps of each of its own seconds, however slowly they go.
    using WallClock = std::chrono::steady_clock;

    void onFrame() {
        // Repeated each frame, because objects added to the stage later would otherwise lie over
        // the text.
        toFront();
        ++frames_;
        const WallClock::time_point now = WallClock::now();
        // Until a real second has passed only the counter grows; then it is shown and starts again
        // from 0. At 16 ms a frame, the 63rd frame comes at 1008 ms and shows 63.
        if (now - lastRefresh_ < std::chrono::seconds(1)) return;
        lastRefresh_ = now;
        setText(fmt::format("{} objects:{} FPS: {}", getMemoryUsage(), getDisplayObjectsNum(stage()), frames_));
        frames_ = 0;
    }

    WallClock::time_point lastRefresh_ = WallClock::now();
    int frames_ = 0;
};

class TouchOverlay : public Text {
public:
    TouchOverlay()
        : Text({.text = "TOUCHES:0", .position = {screen().R - 250, screen().T + 80}, .fontSize = 60, .color = kRed}) {
        gameClock().enterFrame.listen(*this, [this] {
            setText(fmt::format("TOUCHES:{}", TouchRecordMgr().getAllTouchCount()));
            toFront();
        });
    }
};

class MessageOverlay : public Text {
public:
    MessageOverlay() : Text({.position = {0, screen().RH - 100}, .fontSize = kFontSize, .color = kFadedRed}) {
        setAlpha(0.5);
    }
};

}  // namespace

std::string getMemoryUsage() {
    // A double, so that the division keeps its fraction: 1572864 bytes print as 1.500MB.
    constexpr double kMegabyte = 1 << 20;
    return fmt::format("system:{}KB texture:{:.3f}MB", residentKilobytes(), graphics().textureBytes() / kMegabyte);
}

int getDisplayObjectsNum(DisplayObject& root) {
    int count = 0;
    forEachInTree(root, [&](const DisplayObject& object) { count += object.asGroup() ? 0 : 1; });
    return count;
}

void showMemoryUsageOnScreenTop() {
    theOverlay<MemoryOverlay>();
}

void showTouches() {
    theOverlay<TouchOverlay>();
}

void debugOnScreen(const std::string& text) {
    // The mode is tested first, so outside debug mode not even an empty overlay is made.
    if (Log().getDebugMode()) theOverlay<MessageOverlay>().setText(text);
}

Rect& rangeDisplay(const Bounds& bounds) {
    constexpr double kShownMs = 2000;
    Rect& frame = display::newRect(stage(), bounds.center(), bounds.size());
    frame.fillColor = kTransparent;
    frame.strokeColor = kRed;
    frame.strokeWidth = 5;
    // The frame is also the timer's subject, so the captured reference is not used if something
    // else removes the frame earlier. Callers must not use the returned reference after the
    // removal either.
    timers().after(frame, kShownMs, [&frame] { frame.removeSelf(); });
    return frame;
}

}  // namespace tolvo
