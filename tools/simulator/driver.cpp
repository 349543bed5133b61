/*
 * Plays the engine frame by frame and looks up what it shows. A touch is queued and a frame is run
 * for it at once, unless an open `inOneFrame` holds the frame back; the count in `gathering`
 * decides which. Lookups walk the display tree from the stage and return copies of what they
 * found, and `tapOn` joins the two halves.
 */
#include "tools/simulator/driver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/device/device.h"
#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/http/http.h"
#include "engine/time/clock.h"
#include "tools/simulator/frame_runner.h"

namespace tolvo::sim {
namespace {

/// How many `inOneFrame` scopes are open.
int gathering = 0;

void touchFrame(PointerId finger, TouchPhase phase, Vec2 at) {
    // A suspended engine gets no touch, yet the frame below still runs.
    if (!engine().isSuspended()) touches().queue(finger, phase, at);
    if (gathering == 0) runFrames(1);
}

int framesIn(double ms) {
    constexpr double kRounding = 1e-3;
    // Taking a little off before rounding up keeps floating-point noise from costing a frame:
    // 3.0000001 frames become 3, while 3.01 become 4.
    return static_cast<int>(std::ceil(ms / kFrameMs - kRounding));
}

void collectLeaves(DisplayObject& object, std::string_view name, double alpha, std::vector<Leaf>& leaves) {
    // Alpha multiplies down the tree: a leaf of 0.5 in a group of 0.5 has 0.25. A hidden or fully
    // transparent group ends the walk for all its children.
    alpha *= object.alpha();
    if (!object.isVisible || alpha <= 0) return;
    if (!object.name.empty()) name = object.name;
    if (const Group* group = object.asGroup()) {
        // Children are visited in list order, and `findLeaf` relies on that order to tell which
        // leaf is in front.
        for (const auto& child : group->childList()) collectLeaves(*child, name, alpha, leaves);
        return;
    }
    Leaf leaf{.object = object, .name = std::string(name), .alpha = alpha, .bounds = object.contentBounds()};
    if (const auto* picture = dynamic_cast<const Picture*>(&object)) leaf.image = picture->file().name;
    if (const auto* text = dynamic_cast<const Text*>(&object)) leaf.text = text->text();
    leaves.push_back(std::move(leaf));
}

}  // namespace

void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // A reply takes real time, which virtual frames do not use up. Without the sleep,
        // `waitUntil` could spend its whole limit before the reply came.
        if (http().hasPending()) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
        if (FrameRunner* runner = FrameRunner::find()) {
            runner->runFrame();
        } else {
            engine().step();
        }
    }
}

void waitMs(double ms) {
    runFrames(framesIn(ms));
}

bool waitUntil(const std::function<bool()>& isDone, double limitMs) {
    for (int frames = framesIn(limitMs); frames > 0; --frames) {
        if (isDone()) return true;
        runFrames(1);
    }
    // The last frame may have done it, so ask once more. With a limit of 0 this is the only check.
    return isDone();
}

void down(Vec2 at, PointerId finger) {
    touchFrame(finger, TouchPhase::Began, at);
}

void moveTo(Vec2 at, PointerId finger) {
    touchFrame(finger, TouchPhase::Moved, at);
}

void up(Vec2 at, PointerId finger) {
    touchFrame(finger, TouchPhase::Ended, at);
}

void cancel(PointerId finger) {
    touchFrame(finger, TouchPhase::Cancelled, {});
}

void inOneFrame(const std::function<void()>& touch) {
    ++gathering;
    try {
        touch();
    } catch (...) {
        // Without this the count would stay above 0 and later touches would run no frame. Touches
        // queued before the exception stay queued.
        --gathering;
        throw;
    }
    if (--gathering == 0) runFrames(1);
}

void tap(Vec2 at, PointerId finger) {
    down(at, finger);
    up(at, finger);
}

void slide(Vec2 from, Vec2 to, int frames, PointerId finger) {
    // Starts at 1 because the finger is already at `from`: 12 frames from x = 0 to 120 move to 10,
    // 20 and so on up to 120.
    for (int frame = 1; frame <= frames; ++frame) moveTo(lerp(from, to, static_cast<double>(frame) / frames), finger);
}

void drag(Vec2 from, Vec2 to, int frames, PointerId finger) {
    down(from, finger);
    slide(from, to, frames, finger);
    up(to, finger);
}

std::vector<Leaf> shownLeaves() {
    std::vector<Leaf> leaves;
    collectLeaves(stage(), {}, 1, leaves);
    return leaves;
}

std::optional<Leaf> findLeaf(std::string_view what) {
    const Bounds visible = device().info().visibleArea();
    std::optional<Leaf> topmost;
    for (const Leaf& leaf : shownLeaves()) {
        const bool matches = leaf.name == what || leaf.text == what || leaf.image.ends_with(what);
        // Later leaves lie in front, so each match replaces the one before.
        if (matches && visible.contains(leaf.center())) topmost = leaf;
    }
    return topmost;
}

void tapOn(std::string_view what) {
    const std::optional<Leaf> leaf = findLeaf(what);
    if (!leaf) throwError("nothing on screen is \"{}\"", what);
    tap(leaf->center());
}

}  // namespace tolvo::sim
