/*
 * Supplies what the shapes share: bounds with the stroke, and the matrix that fits given points to
 * the present size. Rounded rectangles and circles are drawn through one outline routine, a circle
 * being a box whose corners take up all of it. The outline is made anew at each draw, because its
 * fineness depends on the painter's scale.
 */
#include "engine/display/shape.h"

#include <algorithm>
#include <vector>

#include "engine/render/painter.h"

namespace tolvo {

namespace {

/// Clockwise round `box`, whose corners are quarter ellipses of `radii`, finely enough for `scale` pixels a unit.
std::vector<Vec2> roundedOutline(const Bounds& box, Vec2 radii, double scale) {
    // A chord of a quarter circle cut into n strays radius * 0.31 / n^2 from it: this keeps to a tenth of a pixel.
    constexpr double kSegmentsPerRootPixel = 1.8;
    constexpr double kMaxSegments = 64;
    // A radius of 100 pixels gives 1.8 * 10 = 18 segments. A radius of 0 gives one, and the cap is
    // reached at about 1264 pixels.
    const double wanted = std::ceil(kSegmentsPerRootPixel * std::sqrt(std::max(radii.x, radii.y) * scale));
    const int segments = wanted > 1 ? static_cast<int>(std::min(wanted, kMaxSegments)) : 1;

    const Bounds inner{box.xMin + radii.x, box.yMin + radii.y, box.xMax - radii.x, box.yMax - radii.y};
    const Matrix step = Matrix::placing({}, 90.0 / segments);
    const struct {
        Vec2 center;
        Vec2 firstRay;
    } corners[] = {{{inner.xMax, inner.yMax}, {1, 0}},
                   {{inner.xMin, inner.yMax}, {0, 1}},
                   {{inner.xMin, inner.yMin}, {-1, 0}},
                   {{inner.xMax, inner.yMin}, {0, -1}}};

    std::vector<Vec2> outline;
    outline.reserve(std::size(corners) * (segments + 1));
    for (auto [center, ray] : corners) {
        // Both ends of each quarter are included, and the straight sides are the gaps between one
        // corner's last point and the next one's first.
        for (int i = 0; i <= segments; ++i, ray = step.apply(ray)) {
            outline.push_back(center + Vec2{ray.x * radii.x, ray.y * radii.y});
        }
    }
    return outline;
}

}  // namespace

Bounds Shape::boundsIn(const Matrix& toSpace) const {
    // Grown before the mapping, so the stroke's margin turns and scales with the object.
    return toSpace.apply(localBounds().grown(strokeWidth / 2));
}

Matrix Shape::fitting(const Bounds& box) const {
    // A flat box has no extent to stretch, and 1 avoids dividing by zero.
    const auto stretch = [](double to, double from) { return from > 0 ? to / from : 1; };
    const Vec2 scale{stretch(size_.width, box.width()), stretch(size_.height, box.height())};
    // Named explicitly because `Mesh::localBounds` calls this method: a virtual call would never
    // end. With a centred anchor and a size of 100 by 20, a box from (0, 0) to (50, 20) has its
    // corner (50, 20) taken to (50, 10).
    return Matrix::placing(DisplayObject::localBounds().center(), 0, scale) * Matrix::placing(-box.center());
}

void Rect::draw(Painter& painter) const {
    painter.drawBox(*this);
}

void RoundedRect::draw(Painter& painter) const {
    // Keeps opposite corners from overlapping: at 100 by 40, a radius of 30 becomes 20. A negative
    // one becomes 0.
    const double radius = std::max(0.0, std::min({cornerRadius, width() / 2, height() / 2}));
    painter.drawOutline(*this, roundedOutline(localBounds(), {radius, radius}, painter.scale()));
}

bool Circle::covers(Vec2 local) const {
    const Vec2 offset = local - localBounds().center();
    // Dividing by the size turns the ellipse into a circle of radius 0.5: at 100 by 50, the offset
    // (30, 20) becomes (0.3, 0.4), just on the edge.
    return Vec2{offset.x / width(), offset.y / height()}.length() <= 0.5;
}

void Circle::draw(Painter& painter) const {
    painter.drawOutline(*this, roundedOutline(localBounds(), {width() / 2, height() / 2}, painter.scale()));
}

}  // namespace tolvo
