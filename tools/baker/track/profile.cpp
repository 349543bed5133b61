/*
 * Reads a profile into points whose x strictly grows, with bends already cut into straight pieces.
 * at() depends on that order for its binary search and for never dividing by zero.
 */
#include "tools/baker/track/profile.h"

#include <algorithm>

namespace tolvo::baker {
namespace {

/// About what a car covers in a frame, so that it cannot feel the corners.
constexpr double kPieceWidth = 50;

// Maps 0 to 0 and 1 to 1. Halfway, '/' gives 0.25, '\' 0.75 and '~' 0.5.
double bend(char mark, double share) {
    if (mark == '/') return share * share;
    if (mark == '\\') return share * (2 - share);
    return share * share * (3 - 2 * share);
}

}  // namespace

Profile::Profile(const Line& line, const std::string& text) {
    for (const std::string& word : split(text, ' ')) {
        const bool isBend = !points_.empty() && word.find_first_of("~/\\") == 0;
        const Vec2 to = line.toPoint(word.substr(isBend ? 1 : 0));
        const Vec2 from = points_.empty() ? Vec2{-1, 0} : points_.back();
        line.require(to.x > from.x, "'{}' must lie to the right of the point before it", word);
        // Adds only the points in between: a bend from 0 to 125 gets 50 and 100, then its own end.
        for (double x = from.x + kPieceWidth; isBend && x < to.x; x += kPieceWidth) {
            points_.push_back({x, std::lerp(from.y, to.y, bend(word[0], (x - from.x) / (to.x - from.x)))});
        }
        points_.push_back(to);
    }
}

double Profile::at(double x) const {
    const auto right = std::ranges::upper_bound(points_, x, {}, &Vec2::x);
    if (right == points_.begin()) return points_.front().y;
    if (right == points_.end()) return points_.back().y;
    const Vec2 left = right[-1];
    return std::lerp(left.y, right->y, (x - left.x) / (right->x - left.x));
}

}  // namespace tolvo::baker
