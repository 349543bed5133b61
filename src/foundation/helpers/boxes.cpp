/*
 * Answers where a box's centre has to go to lie within a frame or clear of another box. Each rule
 * is written for one axis, and onBothAxes applies it to x and y separately. The boxes themselves
 * stay as they are.
 */
#include "foundation/helpers/boxes.h"

namespace tolvo {
namespace {

/// A box along one axis.
struct Extent {
    double low;
    double high;

    double middle() const { return (low + high) / 2; }
    double half() const { return (high - low) / 2; }
};

// A box from -4 to 6 in a frame from 0 to 100 gets its middle at 0 + 5 = 5.
double keptInside(Extent box, Extent frame) {
    if (box.low < frame.low) return frame.low + box.half();
    if (box.high > frame.high) return frame.high - box.half();
    return box.middle();
}

// The box leaves on the side its middle is nearer to, or on the low side if it already sticks out
// there. From 2 to 6 against 0 to 10, the middle 4 is below 5, so the new middle is 0 - 2 = -2.
double pushedOut(Extent box, Extent other) {
    const bool goesBefore = box.low < other.low || box.middle() < other.middle();
    return goesBefore ? other.low - box.half() : other.high + box.half();
}

Vec2 onBothAxes(double (*place)(Extent, Extent), const Bounds& a, const Bounds& b) {
    return {place({a.xMin, a.xMax}, {b.xMin, b.xMax}), place({a.yMin, a.yMax}, {b.yMin, b.yMax})};
}

}  // namespace

bool checkBoxInBox(const Bounds& inner, const Bounds& outer, double inset) {
    return outer.encloses(inner.grown(-inset));
}

BoxMove clampBoxInToBox(const Bounds& box, const Bounds& frame) {
    return {onBothAxes(keptInside, box, frame), !checkBoxInBox(box, frame)};
}

BoxMove rejectBB(const Bounds& box, const Bounds& other) {
    if (!box.intersects(other)) return {box.center(), false};
    return {onBothAxes(pushedOut, box, other), true};
}

}  // namespace tolvo
