#include "engine/core/geometry.h"

#include <cstdint>

namespace tolvo {

namespace {

/// c[0] z + c[1] z^2 + ... + c[7] z^8. The first terms go by Horner's scheme, for accuracy; the small last ones by
/// Estrin's, whose products do not wait on one another, for the speed that every turned object needs every frame.
inline double series(const double (&c)[8], double z) {
    const double z2 = z * z;
    const double rest = (c[2] + c[3] * z) + (c[4] + c[5] * z) * z2 + (c[6] + c[7] * z) * (z2 * z2);
    return z * (c[0] + z * (c[1] + z * rest));
}

/// The terms of sin(x) / x - 1 and of cos(x) - 1, in x squared. On a half quarter turn the next ones fall below a
/// hundredth of a unit in the last place.
constexpr double kSine[8] = {-1 / 6.0,        1 / 120.0,        -1 / 5040.0,          1 / 362880.0,
                             -1 / 39916800.0, 1 / 6227020800.0, -1 / 1307674368000.0, 1 / 355687428096000.0};
constexpr double kCosine[8] = {-1 / 2.0,       1 / 24.0,        -1 / 720.0,         1 / 40320.0,
                               -1 / 3628800.0, 1 / 479001600.0, -1 / 87178291200.0, 1 / 20922789888000.0};

}  // namespace

Vec2 unitAt(double degrees) {
    // Past this the quarter turns no longer count exactly, and the library's functions take over.
    constexpr double kLargest = 1e15;
    if (!(std::abs(degrees) < kLargest)) return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};

    const auto quarters = static_cast<std::int64_t>(degrees * (1 / 90.0) + (degrees < 0 ? -0.5 : 0.5));
    // The subtraction is exact: the two lie within a factor of two of each other, or there are no quarters.
    const double x = toRadians(degrees - 90.0 * static_cast<double>(quarters));
    const double x2 = x * x;
    const double sine = x + x * series(kSine, x2);
    const double cosine = 1 + series(kCosine, x2);
    // Adding zero keeps a negated zero out of the matrices.
    switch (quarters & 3) {
        case 0: return {cosine, sine};
        case 1: return {0.0 - sine, cosine};
        case 2: return {0.0 - cosine, 0.0 - sine};
        default: return {sine, 0.0 - cosine};
    }
}

Matrix Matrix::placing(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const auto [cosine, sine] = unitAt(degrees);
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
