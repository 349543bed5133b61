/*
 * Turns a line of corner points into the outline, panes, seams and studs of a brick. The
 * constructor works in a fixed order: the footprint comes from the raw corners, mirroring needs
 * the footprint, and the search for studs needs the finished edge, which it probes through
 * topSpanAt.
 */
#include "tools/baker/pieces/brick_shape.h"

#include <algorithm>

namespace tolvo::baker {
namespace {

constexpr double kDefaultReach = 16;
constexpr int kCurveSteps = 20;
/// The share of the way to a corner at which a cubic's handles make a quarter ellipse.
constexpr double kEllipseHandle = 0.5523;

struct Corner {
    Vec2 point;
    double reach = kDefaultReach;  ///< how far along each side it is rounded off
};

// Each word is a point, with an optional reach after a "~"; without one the reach is 16. Repeated
// spaces are skipped.
std::vector<Corner> parseCorners(const Line& line, const std::string& text) {
    std::vector<Corner> corners;
    for (const std::string& word : split(text, ' ')) {
        if (word.empty()) continue;
        const auto parts = split(word, '~');
        corners.push_back({line.toPoint(parts[0]), parts.size() > 1 ? line.toNumber(parts[1]) : kDefaultReach});
    }
    line.require(corners.size() >= 2, "'{}' has too few points", text);
    return corners;
}

/// Where the rounding of `corner` ends on its side to `other`. Two that would cross share the side.
Vec2 endOfRounding(const Corner& corner, const Corner& other) {
    const double length = distance(corner.point, other.point);
    // The other corner can claim at most half the side here. On a side of 100, reaches of 80 and
    // 30 become 70 and 30, and reaches of 80 and 70 become 50 each.
    const double reach = std::min(corner.reach, length - std::min(other.reach, length / 2));
    return lerp(corner.point, other.point, reach / length);
}

// Gives 21 points for each corner; the straight sides are the jumps between one corner's last
// point and the next one's first. The first point is not repeated at the end, so users close the
// ring themselves.
Polyline rounded(const std::vector<Corner>& corners) {
    Polyline points;
    const std::size_t count = corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Corner& corner = corners[index];
        const Vec2 from = endOfRounding(corner, corners[(index + count - 1) % count]);
        const Vec2 to = endOfRounding(corner, corners[(index + 1) % count]);
        const Vec2 first = lerp(from, corner.point, kEllipseHandle);
        const Vec2 second = lerp(to, corner.point, kEllipseHandle);
        for (int step = 0; step <= kCurveSteps; ++step) {
            const double t = 1.0 * step / kCurveSteps;
            const Vec2 middle = lerp(first, second, t);
            // De Casteljau's way to evaluate a cubic: repeated lerps between `from`, `first`,
            // `second` and `to`.
            points.push_back(lerp(lerp(lerp(from, first, t), middle, t), lerp(middle, lerp(second, to, t), t), t));
        }
    }
    return points;
}

Polyline straight(const std::vector<Corner>& corners) {
    Polyline points;
    for (const Corner& corner : corners) points.push_back(corner.point);
    return points;
}

/// A stud stands on each half cell whose top is level and on a line of the grid.
std::vector<Vec2> findStuds(const BrickShape& shape) {
    constexpr Size half = kPictureCell * 0.5;
    constexpr double tolerance = 0.5;
    std::vector<Vec2> studs;
    // Half cells are 100 wide, so a footprint of 400 is probed around 50, 150, 250 and 350.
    for (double x = half.width / 2; x < shape.footprint.width; x += half.width) {
        const double level = std::round(shape.topSpanAt(x).first / half.height) * half.height;
        const auto isLevel = [&](double at) { return std::abs(shape.topSpanAt(at).first - level) < tolerance; };
        // Tests the top under both sides of the stud, 29 from its middle. The first probe is at
        // 21, clear of a corner rounded by the default 16. A top at 10 rounds to level 0, misses
        // it by 10 and gets no stud.
        if (isLevel(x - BrickShape::kStud.width / 2) && isLevel(x + BrickShape::kStud.width / 2)) {
            studs.push_back({x, level});
        }
    }
    return studs;
}

}  // namespace

BrickShape::BrickShape(const Line& line, bool mirrored) {
    line.allowOptions({"glass", "seams", "studs"});
    const std::vector<Corner> corners = parseCorners(line, line.word(1));
    for (const Corner& corner : corners) {
        footprint = {std::max(footprint.width, corner.point.x), std::max(footprint.height, corner.point.y)};
    }
    // A footprint of 300 by 225 passes; 300 by 75 is too low.
    line.require(std::fmod(footprint.width, kPictureCell.width / 2) == 0 &&
                     std::fmod(footprint.height, kPictureCell.height / 2) == 0 &&
                     footprint.height >= kPictureCell.height,
                 "a shape fills whole half cells, and is at least a cell high");

    const auto facing = [&](Polyline points) {
        // The points keep their order, so a mirrored outline runs the other way round, which makes
        // no difference to topSpanAt.
        for (Vec2& point : points) point.x = mirrored ? footprint.width - point.x : point.x;
        return points;
    };
    edge = facing(rounded(corners));
    if (line.has("glass")) {
        for (const auto& pane : split(line.option("glass"), '|'))
            panes.push_back(facing(rounded(parseCorners(line, pane))));
    }
    if (line.has("seams")) {
        for (const auto& seam : split(line.option("seams"), '|'))
            seams.push_back(facing(straight(parseCorners(line, seam))));
    }
    // Searches the edge after mirroring, so the studs need no mirroring of their own.
    if (line.option("studs") != "none") studs = findStuds(*this);
}

double BrickShape::overhang() const {
    // Only studs on the very top count. One with its foot at 75 ends at 47, still within the
    // footprint.
    return std::ranges::any_of(studs, [](Vec2 stud) { return stud.y == 0; }) ? kStud.height : 0;
}

std::pair<double, double> BrickShape::topSpanAt(double x) const {
    // Two spare entries make sure that there are two to return. A line that misses the shape gets
    // an empty span at the bottom.
    std::vector<double> crossings{footprint.height, footprint.height};
    Vec2 from = edge.back();
    for (const Vec2 to : edge) {
        // A point exactly on the line counts as left of it, so a corner is not counted twice and
        // an upright side is never divided by its zero width. At the right edge nothing crosses.
        if ((from.x <= x) != (to.x <= x)) crossings.push_back(lerp(from, to, (x - from.x) / (to.x - from.x)).y);
        from = to;
    }
    std::ranges::sort(crossings);
    return {crossings[0], crossings[1]};
}

}  // namespace tolvo::baker
