/*
 * Turns a row of points into one mesh of textured squares, one square to a point. An outline is
 * first closed by repeating its first point, so that its last edge gets stamps too. The line is
 * then resampled at the given step, and for dashes the points that fall in a gap are dropped
 * before stamping.
 */
#include "foundation/brush/canvas_utility.h"

#include "engine/core/random.h"
#include "engine/display/display.h"
#include "foundation/geometry/outlines.h"
#include "foundation/geometry/util.h"

namespace tolvo::canvas_utility {
namespace {

constexpr double kDashLength = 16;
constexpr double kDashPeriod = 32;
constexpr double kDottedLineWidth = 4;

constexpr Vec2 kStampUvs[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
// Corners 1 and 2 are the diagonal that both triangles share.
constexpr int kStampIndices[] = {0, 1, 2, 1, 2, 3};

/// In degrees.
double stampAngle(const std::vector<Vec2>& points, std::size_t index, const BaseBrush& brush) {
    if (brush.trackDirection) {
        if (points.size() < 2) return 0;
        // The last point has no segment after it and takes the one before: of 3 points, indexes 1
        // and 2 both use the segment from point 1. The check above keeps the unsigned `size() - 2`
        // from wrapping round.
        const std::size_t from = std::min(index, points.size() - 2);
        const Vec2 direction = points[from + 1] - points[from];
        return toDegrees(std::atan2(direction.y, direction.x - 1));  // As seen from the point (1, 0).
    }
    if (!brush.randomDirection) return 0;
    const int degrees = rng().integer(-180, 180);
    return degrees + rng().integer(0, 10) / 10.0;
}

/// Of points `step` apart, those on a dash. A dash can only begin on a point.
std::vector<Vec2> dashes(const std::vector<Vec2>& points, double step) {
    std::vector<Vec2> kept;
    double dashEnd = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double along = static_cast<double>(i) * step;
        // The remainder is signed, so a product rounded to just below or just above a multiple of
        // 32 still begins a dash. With step 8 the points at 0, 8 and 16 stay, 24 goes, and 32
        // begins the next dash.
        if (std::abs(std::remainder(along, kDashPeriod)) < 1e-6) dashEnd = along + kDashLength;
        if (along <= dashEnd) kept.push_back(points[i]);
    }
    return kept;
}

std::vector<Vec2> closed(std::vector<Vec2> outline) {
    if (!outline.empty()) outline.push_back(outline.front());
    return outline;
}

}  // namespace

BaseBrush defaultDottedLineBrush() {
    BaseBrush brush;
    brush.loadPreset(brushContour());
    // Set after the preset, which may bring a colour and a size of its own. The alpha 66 is 102 of
    // 255, or 0.4.
    brush.setColor("#66666666");
    brush.setSize(kDottedLineWidth);
    return brush;
}

Mesh* createMeshFromPoints(Group& parent, const std::vector<Vec2>& points, const BaseBrush& brush) {
    if (points.empty()) return nullptr;
    MeshData data;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Matrix placing = Matrix::placing(points[i], stampAngle(points, i, brush), {brush.size, brush.size});
        // This goes before the vertices are added, while their count is still this stamp's first
        // index: the second stamp gets 4, 5, 6, 5, 6, 7.
        for (const int index : kStampIndices) data.indices.push_back(static_cast<int>(data.vertices.size()) + index);
        for (const Vec2 uv : kStampUvs) {
            // Taking off a half centres the square on its point: at size 4 it reaches 2 units to
            // each side before it is turned.
            data.vertices.push_back(placing.apply(uv - Vec2{0.5, 0.5}));
            data.uvs.push_back(uv);
        }
    }
    Mesh& mesh = display::newMesh(parent, std::move(data));
    brush.apply(mesh);
    if (brush.alphaChange) mesh.setAlpha(brush.alphaValue);
    return &mesh;
}

Mesh* createContourMesh(Group& parent, const std::vector<Vec2>& points, double step, const BaseBrush& brush) {
    return createMeshFromPoints(parent, util::linearInterpolation(points, step), brush);
}

Mesh* createDottedMesh(Group& parent, const std::vector<Vec2>& points, double step, const BaseBrush& brush) {
    // Dashes are measured by counting points, so both calls need the same step.
    return createMeshFromPoints(parent, dashes(util::linearInterpolation(points, step), step), brush);
}

Mesh* createCountourByImage(Group& parent, const std::string& imagePath, double coarseness, double step,
                            const BaseBrush& brush, double scale) {
    return createContourMesh(parent, closed(genOutlineByImage(imagePath, coarseness, scale)), step, brush);
}

Mesh* createDottedContourByImage(Group& parent, const std::string& imagePath, double coarseness, double step,
                                 const BaseBrush& brush, double scale) {
    return createDottedMesh(parent, closed(genOutlineByImage(imagePath, coarseness, scale)), step, brush);
}

Mesh* createContourByPSD(Group& parent, const std::string& pathFile, double step, const BaseBrush& brush,
                         double scale) {
    return createContourMesh(parent, closed(genOutlineByPSD(pathFile, scale)), step, brush);
}

Mesh* createDottedContourByPSD(Group& parent, const std::string& pathFile, double step, const BaseBrush& brush,
                               double scale) {
    return createDottedMesh(parent, closed(genOutlineByPSD(pathFile, scale)), step, brush);
}

}  // namespace tolvo::canvas_utility
