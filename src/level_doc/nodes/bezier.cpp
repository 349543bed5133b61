/*
 * Turns a list of curves into drawn lines, path points and a body, each only if the info asks for
 * it. All three take their points from pointsOf, so the drawing and the edge shapes follow the
 * same samples. Tiles, where given, replace the edges as the solid shape.
 */
#include "level_doc/nodes/bezier.h"

#include "engine/display/line.h"
#include "engine/physics/physics.h"
#include "foundation/geometry/bezier.h"
#include "level_doc/nodes/fixture.h"

namespace tolvo::level_doc {
namespace {

constexpr int kSegmentsPerCurve = 25;

/// From its start to its end, both included.
Outline pointsOf(const CurveInfo& curve, bool isSimpleLine) {
    if (isSimpleLine) return {curve.start, curve.end};
    Bezier sampler;
    sampler.setStep(kSegmentsPerCurve);
    Outline points = sampler.new3(curve.start, curve.startControl, curve.endControl, curve.end);
    // Added here so that the last point is exactly the curve's end.
    points.push_back(curve.end);
    return points;
}

Outline pathOf(const BezierInfo& info) {
    Outline path;
    for (const CurveInfo& curve : info.curves) {
        const Outline points = pointsOf(curve, info.isSimpleLine);
        // Leaves out each curve's last point, because the next curve in the chain begins there and
        // it would come twice.
        path.insert(path.end(), points.begin(), points.end() - 1);
    }
    // Straight lines A-B and B-C thus give A, B, C. A curved path stops at the sample before its
    // end.
    if (info.isSimpleLine && !info.curves.empty()) path.push_back(info.curves.back().end);
    return path;
}

}  // namespace

LDBezier::LDBezier(const BezierInfo& info) {
    ldUniqueName = info.uniqueName;
    ldTag = info.tag;
    ldZOrder = info.zOrder;
    isVisible = info.isDrawable;
    setCustomClass(info.customClass);
    if (info.isDrawable) drawLines(info);
    if (info.isPath) pathPoints_ = pathOf(info);
    if (info.kind != BodyKind::None) addBody(info);
}

void LDBezier::drawLines(const BezierInfo& info) {
    for (const CurveInfo& curve : info.curves) {
        const Outline points = pointsOf(curve, info.isSimpleLine);
        auto& line = add<Line>(points[0], points[1]);
        // A straight line has just two points, so nothing is appended to it.
        for (const Vec2 point : std::span(points).subspan(2)) line.append(point);
        line.strokeWidth = info.lineWidth;
        line.strokeColor = info.lineColor;
    }
}

void LDBezier::addBody(const BezierInfo& info) {
    BodyOptions options{.type = bodyTypeOf(info.kind)};
    for (const Outline& tile : info.tiles) options.fixtures.push_back(shapeOf(PolygonCollider{tile}, info.material));
    // Without tiles each curve becomes an edge shape of its own.
    if (info.tiles.empty()) {
        for (const CurveInfo& curve : info.curves) {
            options.fixtures.push_back(shapeOf(EdgeCollider{pointsOf(curve, info.isSimpleLine)}, info.material));
        }
    }
    // With neither tiles nor curves there is no shape, and no body is made.
    if (!options.fixtures.empty()) physics().addBody(*this, options).setFixedRotation(info.isFixedRotation);
}

}  // namespace tolvo::level_doc
