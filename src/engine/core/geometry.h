#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace tolvo {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// A point or a direction. On screen, y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline double distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, double share) {
    return from + (to - from) * share;
}

/// The cosine and sine of an angle in degrees. Whole quarter turns give exact values.
Vec2 unitAt(double degrees);

/// `v` turned about the origin, clockwise on screen.
inline Vec2 rotated(Vec2 v, double degrees) {
    const Vec2 axis = unitAt(degrees);
    return {axis.x * v.x - axis.y * v.y, axis.y * v.x + axis.x * v.y};
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    /// The box around nothing: the starting point for `include`.
    static constexpr Bounds none() {
        constexpr double far = std::numeric_limits<double>::infinity();
        return {far, far, -far, -far};
    }

    static constexpr Bounds around(Vec2 center, Size size) {
        const Vec2 half{size.width / 2, size.height / 2};
        return {center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y};
    }

    static constexpr Bounds between(Vec2 topLeft, Vec2 bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    constexpr bool isNone() const { return xMin > xMax || yMin > yMax; }
    /// Wider and taller than nothing: none, a line and a point have no area.
    constexpr bool hasArea() const { return xMax > xMin && yMax > yMin; }
    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }

    constexpr bool intersects(const Bounds& other) const {
        return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
    }

    constexpr bool encloses(const Bounds& other) const {
        return other.xMin >= xMin && other.xMax <= xMax && other.yMin >= yMin && other.yMax <= yMax;
    }

    /// The part that lies in `other` too; none when they are apart.
    constexpr Bounds within(const Bounds& other) const {
        return {xMin > other.xMin ? xMin : other.xMin, yMin > other.yMin ? yMin : other.yMin,
                xMax < other.xMax ? xMax : other.xMax, yMax < other.yMax ? yMax : other.yMax};
    }

    /// The point, or the box, that lies the given shares of the way across, from 0 to 1.
    constexpr Vec2 at(Vec2 share) const { return {xMin + share.x * width(), yMin + share.y * height()}; }
    constexpr Bounds at(const Bounds& part) const {
        return between(at(Vec2{part.xMin, part.yMin}), at(Vec2{part.xMax, part.yMax}));
    }

    /// The reverse of `at`. Along a side without length it is 0.
    constexpr Vec2 shareOf(Vec2 p) const {
        return {width() == 0 ? 0 : (p.x - xMin) / width(), height() == 0 ? 0 : (p.y - yMin) / height()};
    }
    constexpr Bounds shareOf(const Bounds& part) const {
        return between(shareOf(Vec2{part.xMin, part.yMin}), shareOf(Vec2{part.xMax, part.yMax}));
    }

    constexpr Bounds grown(double margin) const { return {xMin - margin, yMin - margin, xMax + margin, yMax + margin}; }

    /// The whole units that it touches, as the pixels of a box in pixels.
    Bounds roundedOut() const { return {std::floor(xMin), std::floor(yMin), std::ceil(xMax), std::ceil(yMax)}; }

    constexpr void include(Vec2 p) { include(Bounds{p.x, p.y, p.x, p.y}); }

    constexpr void include(const Bounds& other) {
        if (other.xMin < xMin) xMin = other.xMin;
        if (other.yMin < yMin) yMin = other.yMin;
        if (other.xMax > xMax) xMax = other.xMax;
        if (other.yMax > yMax) yMax = other.yMax;
    }

    constexpr bool operator==(const Bounds&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Matrix placing(Vec2 position, double degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The box around the mapped corners of `box`.
    Bounds apply(const Bounds& box) const;

    constexpr double determinant() const { return a * d - b * c; }

    /// The way back. A map that flattens the plane has none, and gives the map to the origin.
    Matrix inverse() const;

    constexpr bool operator==(const Matrix&) const = default;

    /// `inner` first, then this.
    constexpr Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

}  // namespace tolvo
