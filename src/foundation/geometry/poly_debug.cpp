/*
 * Draws a poly's points as circles and its triangles as a mesh, all on the stage. Points of the
 * target's space go through localToContent; dots that come in turn wait on timers, and another
 * timer takes the mesh away. All but debugDrawVertices need a poly with a living target.
 */
#include "foundation/geometry/poly_debug.h"

#include "engine/display/display.h"
#include "engine/time/timers.h"

namespace tolvo {
namespace {

constexpr double kSmallDotRadius = 5;
constexpr double kLargeDotRadius = 10;
constexpr double kDotIntervalMs = 50;
constexpr double kMeshShownMs = 5000;
constexpr Color kMeshColor{1, 0, 0, 0.3};

/// The dot at index i comes after 1 + i × `intervalsApart` intervals.
void drawInTurn(DisplayObject& target, const std::vector<Vec2>& points, int intervalsApart, Color color) {
    double delay = kDotIntervalMs;
    for (const Vec2 point : points) {
        timers().after(target, delay, [&target, point, color] {
            // Converted when the timer fires, so the dot lands where the target is by then.
            display::newCircle(stage(), target.localToContent(point), kSmallDotRadius).fillColor = color;
        });
        delay += intervalsApart * kDotIntervalMs;
    }
}

}  // namespace

void debugDraw(const Poly& poly, Color color) {
    // Dots come at 50, 150 and 250 ms; those of debugDraw2 at 50, 100 and 150.
    drawInTurn(*poly.target(), poly.vertices(), 2, color);
}

void debugDraw2(const Poly& poly, Color color) {
    drawInTurn(*poly.target(), poly.getPolygonVertices(), 1, color);
}

void debugDrawVertices(const Poly& poly, const DisplayObject* space, Color color) {
    for (const Vec2 vertex : poly.vertices()) {
        display::newCircle(stage(), space ? space->localToContent(vertex) : vertex, kLargeDotRadius).fillColor = color;
    }
}

void debugDrawMesh(const Poly& poly) {
    MeshData data = poly.convertToMesh();
    // The mesh is a child of the stage, so its vertices have to leave the target's space first.
    for (Vec2& vertex : data.vertices) vertex = poly.target()->localToContent(vertex);
    Mesh& mesh = display::newMesh(stage(), std::move(data));
    mesh.setPosition(mesh.vertexOffset());
    mesh.fillColor = kMeshColor;
    timers().after(mesh, kMeshShownMs, [&mesh] { mesh.removeSelf(); });
}

}  // namespace tolvo
