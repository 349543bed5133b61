#include "engine/render/tessellation.h"

#include <algorithm>

#include "engine/core/polygons.h"

namespace tolvo::tessellation {

namespace {

constexpr double kHalfPixel = 0.5;

/// The unit normal, on the left of the way from one point to another; none if they are as good as the same.
Vec2 normalOf(Vec2 from, Vec2 to) {
    constexpr double kShortest = 1e-6;
    const double length = distance(from, to);
    return length < kShortest ? Vec2{} : Vec2{to.y - from.y, from.x - to.x} / length;
}

/// The move of a point that shifts both of its segments one pixel to their left.
Vec2 miterAt(std::span<const Vec2> points, std::size_t index, bool isClosed) {
    const std::size_t count = points.size();
    Vec2 before;
    Vec2 after;
    for (std::size_t step = 1; before == Vec2{} && step < (isClosed ? count : index + 1); ++step) {
        before = normalOf(points[(index + count - step) % count], points[index]);
    }
    for (std::size_t step = 1; after == Vec2{} && step < (isClosed ? count : count - index); ++step) {
        after = normalOf(points[index], points[(index + step) % count]);
    }
    return (before + after) / std::max(1 + dot(before, after), 2 / (kMiterLimit * kMiterLimit));
}

}  // namespace

void addFill(DrawList& list, std::span<const Vec2> outline, std::span<const int> triangles, const Ink& ink,
             const Matrix& toShare) {
    const auto addVertex = [&](Vec2 point, Pixel color) {
        const Vec2 share = toShare.apply(point);
        list.addVertex(point, ink.region.at(Vec2{std::clamp(share.x, 0.0, 1.0), std::clamp(share.y, 0.0, 1.0)}), color);
    };

    // Each point gives an inner vertex and a transparent outer one.
    const std::size_t count = outline.size();
    const double outwards = signedArea(outline) > 0 ? kHalfPixel : -kHalfPixel;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 out = miterAt(outline, i, true) * outwards;
        addVertex(outline[i] - out, ink.color);
        addVertex(outline[i] + out, {});
        const std::size_t next = (i + 1) % count;
        list.addQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
    }

    const auto inner = [&](std::size_t corner) { return 2 * static_cast<std::size_t>(triangles[corner]); };
    for (std::size_t i = 0; i < triangles.size(); i += 3) list.addTriangle(inner(i), inner(i + 1), inner(i + 2));
    if (!triangles.empty()) return;

    // Cutting off every other corner, round after round, avoids the long slivers of a fan, which rasterise slowly.
    for (std::size_t step = 1; 2 * step < count; step *= 2) {
        for (std::size_t i = 0; i + step < count; i += 2 * step) {
            list.addTriangle(2 * i, 2 * (i + step), i + 2 * step < count ? 2 * (i + 2 * step) : 0);
        }
    }
}

void addStroke(DrawList& list, std::span<const Vec2> points, bool isClosed, double width, Pixel color,
               bool measuresWay) {
    constexpr std::size_t kAcross = 4;
    const double core = width / 2 - kHalfPixel;
    const double rim = width / 2 + kHalfPixel;
    const std::size_t count = points.size();
    Vec2 way;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && measuresWay) way.x += distance(points[i - 1], points[i]);
        const Vec2 miter = miterAt(points, i, isClosed);
        list.addVertex(points[i] - miter * rim, way, {});
        list.addVertex(points[i] - miter * core, way, color);
        list.addVertex(points[i] + miter * core, way, color);
        list.addVertex(points[i] + miter * rim, way, {});
        if (i + 1 == count && !isClosed) break;

        const std::size_t here = kAcross * i;
        const std::size_t next = kAcross * ((i + 1) % count);
        for (std::size_t band = 0; band + 1 < kAcross; ++band) {
            list.addQuad(here + band, here + band + 1, next + band + 1, next + band);
        }
    }
}

std::vector<Corner> clipToTexture(const std::array<Corner, 3>& triangle, const Bounds& texels) {
    std::vector<Corner> polygon(triangle.begin(), triangle.end());
    // One side of the box at a time: the texture coordinate along an axis, and the side's value there.
    const auto clip = [&polygon](double Vec2::*axis, double edge, bool keepsBelow) {
        std::vector<Corner> kept;
        const auto isIn = [&](const Corner& corner) {
            return keepsBelow ? corner.uv.*axis <= edge : corner.uv.*axis >= edge;
        };
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner& from = polygon[i];
            const Corner& to = polygon[(i + 1) % polygon.size()];
            if (isIn(from)) kept.push_back(from);
            if (isIn(from) != isIn(to)) {
                const double t = (edge - from.uv.*axis) / (to.uv.*axis - from.uv.*axis);
                kept.push_back({from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t});
            }
        }
        polygon = std::move(kept);
    };
    clip(&Vec2::x, texels.xMin, false);
    clip(&Vec2::x, texels.xMax, true);
    clip(&Vec2::y, texels.yMin, false);
    clip(&Vec2::y, texels.yMax, true);
    return polygon;
}

}  // namespace tolvo::tessellation
