/*
 * Traces the picture at the thumb's size and builds two matching things from the points: a group
 * of numbered dots and the closed path. Dot `i` sits on vertex `i`, which lets the pieces use a
 * dot's id as a path index.
 */
#include "devtools/test5/my_outline.h"

#include <cmath>

#include "engine/display/display.h"
#include "foundation/config/assets.h"
#include "foundation/geometry/util.h"
#include "foundation/graphics/mod_color.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kMarkerBrush = "/brushes/brushMarker.png";
constexpr double kNumberSize = 22;
constexpr Color kNumberColor{0.18, 0.21, 0.28, 1};

}  // namespace

craft::CutOutline MyOutline::createWithDot(Group& parent, const std::string& imageHdPath, const DisplayObject& thumb,
                                           std::string_view color) const {
    const Size thumbSize = thumb.size();
    std::vector<Vec2> points = craft::tracedOutline(imageHdPath, thumbSize).value_or(std::vector<Vec2>{});
    if (points.empty()) {
        points = util::cornersOf(Bounds::around({}, thumbSize));
        // Repeating the first corner closes the fallback: five points, which give four dots.
        points.push_back(points.front());
    }
    craft::CutPath path(points);
    auto& dots = parent.add<craft::EdgeGroup>();
    // The last point repeats the first, so it gets no dot of its own.
    for (int i = 0; i + 1 < path.size(); ++i) {
        const Vec2 at = path.at(i), next = path.at(i + 1);
        auto& dot = dots.add<craft::EdgeMark>(i);
        dot.name = "dot" + std::to_string(i + 1);
        dot.setPosition(at);
        // The dot turns towards the next vertex: from (0, 0) to (0, 10) is 90 degrees.
        dot.setRotation(toDegrees(std::atan2(next.y - at.y, next.x - at.x)));
        Circle& circle = display::newCircle(dot, {}, kDotRadius);
        craft::fillWithBrush(circle, image(kMarkerBrush), hex2rgb(color));
        dot.tiedRect = circle;
        Text& number = display::newText(dot, std::to_string(i + 1), {0, -2 * kDotRadius}, kNumberSize);
        number.fillColor = kNumberColor;
        // The number reads upright whichever way the dot is turned.
        number.setRotation(-dot.rotation());
    }
    return {dots, std::move(path)};
}

}  // namespace tolvo::devtools
