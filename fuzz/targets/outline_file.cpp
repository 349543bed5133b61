// ".outline": a cutting path read, resampled, thinned and laid out as the strips that a piece erases.

#include "craft/outline.h"
#include "engine/display/display.h"
#include "fuzz/support/target.h"

namespace tolvo::fuzz {

Seeds seeds() {
    Seeds found = bakedFiles({"assets/spine"}, ".outline");
    // The smallest path with a corner: two sides of 25 at a right angle.
    found.push_back(R"([{"x": 0, "y": 0}, {"x": 25, "y": 0}, {"x": 25, "y": 25}])");
    return found;
}

void run(std::string_view input) {
    const auto points = craft::parseOutline(input);
    if (!points) return;
    const std::vector<Vec2> cut = craft::cutPathOf({*points, craft::PathSource::File});
    for (std::size_t i = 1; i < cut.size(); ++i) {
        // The margin allows for rounding. A path of fewer than two points has no pair to check.
        require(distance(cut[i - 1], cut[i]) >= craft::kCutSpacing - 1e-9, "point {} is too close to the last", i);
    }
    const craft::CutPath path(cut);
    craft::EdgeGroup& edges = craft::buildEdgeGroup(stage(), path);
    // A strip joins two neighbouring points, so 3 points have 2; an empty path has none rather
    // than -1.
    require(edges.numMarks() == std::max(0, path.size() - 1), "the strips do not match the path");
    // Negative indices are asked for too: a path of 3 points is read from -2 to 2.
    for (int i = 1 - path.size(); i < path.size(); ++i) std::ignore = path.at(i);
}

}  // namespace tolvo::fuzz
