#include "track/build/boundary.h"

#include <algorithm>

namespace tolvo::track {
namespace {

double limitAlong(double move, double least, double most, AtLimit atLimit) {
    if (atLimit == AtLimit::Snap) return std::clamp(move, least, most);
    // A level that is out of the view already may still move towards it.
    return move < std::min(least, 0.0) || move > std::max(most, 0.0) ? 0 : move;
}

/// What is too large for the view sticks out of neither side: the view would swing between them.
double overhangAlong(double pastStart, double pastEnd) {
    return pastEnd > pastStart ? 0 : std::min(pastStart, 0.0) + std::max(pastEnd, 0.0);
}

}  // namespace

Vec2 limitMove(Vec2 move, const Bounds& boundary, const Bounds& view, AtLimit atLimit) {
    return {limitAlong(move.x, view.xMin - boundary.xMax, view.xMax - boundary.xMin, atLimit),
            limitAlong(move.y, view.yMin - boundary.yMax, view.yMax - boundary.yMin, atLimit)};
}

Bounds expandedBoundary(const Bounds& boundary, const Bounds& pieces, const Bounds& view) {
    return {std::min(boundary.xMin, pieces.xMin + view.width()), std::min(boundary.yMin, pieces.yMin + view.height()),
            std::max(boundary.xMax, pieces.xMax - view.width()), std::max(boundary.yMax, pieces.yMax - view.height())};
}

Vec2 overhang(const Bounds& box, const Bounds& view) {
    return {overhangAlong(box.xMin - view.xMin, box.xMax - view.xMax),
            overhangAlong(box.yMin - view.yMin, box.yMax - view.yMax)};
}

}  // namespace tolvo::track
