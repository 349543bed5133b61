#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

/// Triangles with smooth edges. In place of multisampling, an edge fades out over the one pixel that it crosses.
/// All points are in the target's pixels.
namespace tolvo::tessellation {

/// How far a stroke's corner may reach, in half widths.
inline constexpr double kMiterLimit = 3;

/// What a fill's vertices carry.
struct Ink {
    Pixel color;
    /// The texture coordinates of the fill's box.
    Bounds region;
};

/// A corner of a textured triangle: where it lies, and where it reads its texture.
struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// What of a triangle reads within `texels`, a box of its texture coordinates: a convex polygon of up to seven
/// corners, in order, or fewer than three when none of it does. Each corner lies where the triangle would read it.
std::vector<Corner> clipToTexture(const std::array<Corner, 3>& triangle, const Bounds& texels);

/// `toShare` maps pixels to 0 to 1 across the fill's box. Without `triangles`, the outline is convex.
void addFill(DrawList& list, std::span<const Vec2> outline, std::span<const int> triangles, const Ink& ink,
             const Matrix& toShare);

/// `width` is at least 1. The texture coordinates are (the way along the stroke, 0), or (0, 0) without `measuresWay`.
void addStroke(DrawList& list, std::span<const Vec2> points, bool isClosed, double width, Pixel color,
               bool measuresWay);

}  // namespace tolvo::tessellation
