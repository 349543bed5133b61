#include "engine/core/geometry.h"

namespace tolvo {

Vec2 rotated(Vec2 v, double degrees) {
    return Matrix::placing({}, degrees).apply(v);
}

Matrix Matrix::placing(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Bounds Matrix::apply(const Bounds& box) const {
    if (box.isNone()) return box;
    Bounds mapped = Bounds::none();
    mapped.include(apply(Vec2{box.xMin, box.yMin}));
    mapped.include(apply(Vec2{box.xMax, box.yMin}));
    mapped.include(apply(Vec2{box.xMax, box.yMax}));
    mapped.include(apply(Vec2{box.xMin, box.yMax}));
    return mapped;
}

Matrix Matrix::inverse() const {
    const double det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace tolvo
