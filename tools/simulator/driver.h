#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/display_object.h"
#include "engine/input/touches.h"

/// Plays the running engine as a child would, on the virtual clock. The simulator's commands and the tests
/// are both written in these. Positions are canvas units.
namespace tolvo::sim {

/// Runs frames as fast as it can, but in real time while a request is pending.
void runFrames(int count);
/// Runs the frames that `ms` of the game's time take, rounded up.
void waitMs(double ms);
/// Runs frames until `isDone`. False when `limitMs` of the game's time were not enough.
[[nodiscard]] bool waitUntil(const std::function<bool()>& isDone, double limitMs = 10'000);

/// One frame each, unless they are inside `inOneFrame`.
void down(Vec2 at, PointerId finger = 1);
void moveTo(Vec2 at, PointerId finger = 1);
void up(Vec2 at, PointerId finger = 1);
void cancel(PointerId finger = 1);

/// Runs `touch`, whose touches all reach the game in the one frame that follows it, as a fast hand's do when a frame
/// is slow. Each is queued as it is made, so the engine sees them in their order. Scopes nest; the outermost runs the
/// frame.
void inOneFrame(const std::function<void()>& touch);

void tap(Vec2 at, PointerId finger = 1);
/// Moves a finger that is down along a line, in `frames` equal moves.
void slide(Vec2 from, Vec2 to, int frames = 12, PointerId finger = 1);
/// Down, slide and up.
void drag(Vec2 from, Vec2 to, int frames = 12, PointerId finger = 1);

/// An object that shows something of its own.
struct Leaf {
    Handle<DisplayObject> object;
    /// The picture's file, or empty.
    std::string image;
    /// Its own name, or its nearest named ancestor's.
    std::string name;
    std::string text;
    /// As drawn.
    double alpha = 1;
    Bounds bounds;

    Vec2 center() const { return bounds.center(); }
};

/// Every leaf that is neither hidden nor fully transparent, back to front.
std::vector<Leaf> shownLeaves();
/// The topmost shown leaf with its centre on screen that has this name or text, or an image file that ends so.
std::optional<Leaf> findLeaf(std::string_view what);
/// Taps the centre of that leaf. Throws when there is none.
void tapOn(std::string_view what);

}  // namespace tolvo::sim
