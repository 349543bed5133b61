/*
 * Turns a line's size, top and bottom into two profiles and derives the block's outline and strips
 * from them. The y axis runs down, so the top defaults to 0 and the bottom to the height. The
 * constructor makes both profiles span the whole width, which outline() and strips() rely on.
 */
#include "tools/baker/track/block_shape.h"

#include <set>

namespace tolvo::baker {
namespace {

constexpr double kGrid = 50;

Profile profileOf(const Line& line, const std::string& key, double width, double level) {
    // Without the option the edge is level: width 500 and level 200 give "0,200 500,200".
    Profile profile(line, line.option(key, fmt::format("0,{0} {1},{0}", level, width)));
    line.require(profile.points().front().x == 0 && profile.points().back().x == width,
                 "the {} must run from one side to the other", key);
    return profile;
}

bool isOnGrid(double value) {
    return std::fmod(value, kGrid) == 0;
}

}  // namespace

// `size` is declared before the profiles, so it is set when they read it.
BlockShape::BlockShape(const Line& line)
    : size(line.toSize(line.option("size"))),
      top(profileOf(line, "top", size.width, 0)),
      bottom(profileOf(line, "bottom", size.width, size.height)) {
    line.require(isOnGrid(size.width) && isOnGrid(size.height) && isOnGrid(top.at(0)) && isOnGrid(top.at(size.width)),
                 "the size and both ends of the top must be multiples of {}", kGrid);
}

level_doc::Outline BlockShape::outline() const {
    level_doc::Outline points = top.points();
    // Backwards, so that the outline goes round the block without crossing itself.
    points.insert(points.end(), bottom.points().rbegin(), bottom.points().rend());
    return points;
}

std::vector<level_doc::Outline> BlockShape::strips() const {
    std::set<double> cuts;
    // Cutting wherever either edge has a corner leaves both edges straight within a strip. Top
    // corners at 0, 500 and 1000 over a level bottom give two strips.
    for (const Vec2 point : outline()) cuts.insert(point.x);
    std::vector<level_doc::Outline> strips;
    for (auto cut = cuts.begin(); std::next(cut) != cuts.end(); ++cut) {
        const double left = *cut;
        const double right = *std::next(cut);
        strips.push_back(
            {{left, top.at(left)}, {right, top.at(right)}, {right, bottom.at(right)}, {left, bottom.at(left)}});
    }
    return strips;
}

}  // namespace tolvo::baker
