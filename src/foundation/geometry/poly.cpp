/*
 * Ties a polygon to a display object and answers hit tests for it. The factories hand an outline
 * to the constructor, which keeps the points as given and builds a cleaned polygon from them;
 * tests, triangles and meshes work on that polygon. Screen points are brought into the target's
 * space at the moment of the question, and vertices go the other way when one poly is tested
 * against others. The target may be gone by then, so the hit tests check for it first.
 */
#include "foundation/geometry/poly.h"

#include <algorithm>

#include "engine/core/polygons.h"
#include "engine/display/mesh.h"
#include "engine/texture/outline.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/geometry/outlines.h"
#include "foundation/geometry/util.h"
#include "foundation/graphics/image.h"

namespace tolvo {
namespace {

constexpr double kStripTolerance = 20;
// A share of exactly 0.9 is not enough: of 10 vertices all must be covered, of 20 it takes 19.
constexpr double kCoveredShare = 0.9;

bool anyContains(const std::vector<Poly>& polys, Vec2 onScreen) {
    return std::ranges::any_of(polys, [&](const Poly& poly) { return poly.contains(onScreen); });
}

}  // namespace

// The polygon is built from the member, since the argument has been moved from by then. This
// relies on vertices_ being declared before polygon_.
Poly::Poly(std::vector<Vec2> vertices, Target target, std::optional<Size> wh, std::string filePath)
    : vertices_(std::move(vertices)),
      polygon_(vertices_),
      target_(std::move(target)),
      wh_(wh),
      filePath_(std::move(filePath)) {}

Poly Poly::createByImage(const std::string& imagePath, double coarseness, Target target, double scale) {
    return Poly(genOutlineByImage(imagePath, coarseness, scale), std::move(target));
}

Poly Poly::createBySprite(const ImageSheet& sheet, int frame, double coarseness, Target target, double scale) {
    // The outline is scaled, but the size kept with it is not.
    return Poly(genOutlineBySprite(sheet, frame, coarseness, scale), std::move(target), sheet.frameSize(frame));
}

Poly Poly::createBySprite(const std::string& frameName, double coarseness, Target target, double scale) {
    const std::optional<NamedFrame> frame = Image().findFrame(frameName);
    require(frame.has_value(), "no sheet has the frame \"{}\"", frameName);
    Poly poly = createBySprite(frame->sheet, frame->frameIndex, coarseness, std::move(target), scale);
    poly.filePath_ = frameName;
    return poly;
}

Poly Poly::createByPSD(const std::string& pathFile, Target target, double scale) {
    return Poly(genOutlineByPSD(pathFile, scale), std::move(target));
}

Poly Poly::createByBox(const std::string& imagePath, Target target, double scale) {
    // A listed picture wins over a frame of the same name. When there is neither, listedImageSize
    // throws.
    const auto frame = Image().getImageInfo(imagePath) ? std::nullopt : Image().findFrame(imagePath);
    const Size size = frame ? frame->sheet.frameSize(frame->frameIndex) : listedImageSize(imagePath);
    return Poly(genOutlineByBox(size, scale), std::move(target), size, imagePath);
}

Poly Poly::createByWH(double width, double height, Target target, double scale) {
    return Poly(genOutlineByBox({width, height}, scale), std::move(target), Size{width, height});
}

std::vector<Poly> Poly::createOffset(const std::string& offsetFile, const Target& target, double scale) {
    std::vector<Poly> polys;
    for (std::vector<Vec2>& outline : genOutlinesByOffset(offsetFile, scale))
        polys.emplace_back(std::move(outline), target);
    return polys;
}

TouchArea Poly::createExtraTouchArea(const Poly& poly, const Target& target, double offset) {
    TouchArea area{{poly}};
    // Simplified first, so that a rough outline gets a few long strips instead of one for each
    // tiny edge.
    const std::vector<Vec2> corners = simplifyLine(poly.getPolygonVertices(), kStripTolerance);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const util::Segment edge{corners[i], corners[(i + 1) % corners.size()]};
        const util::Segment moved = util::offsetSegment(edge, offset);
        // The strip keeps the poly's coordinates, so `target` has to share the space of the poly's
        // own target for the two to meet.
        Poly strip({edge.from, moved.from, moved.to, edge.to}, target);
        if (strip.polygon_.isLegal()) area.arrays.push_back(std::move(strip));
    }
    return area;
}

bool Poly::contains(Vec2 onScreen) const {
    // A target scaled to nothing would map the whole screen onto its origin.
    if (!target_ || target_->worldTransform().determinant() == 0) return false;
    return polygon_.contains(target_->contentToLocal(onScreen));
}

bool Poly::containsPolygon(const Poly& other, double scale) const {
    // The other target is checked first because verticesOnScreen uses it.
    return other.target_ && std::ranges::all_of(other.verticesOnScreen(scale), [&](Vec2 p) { return contains(p); });
}

bool Poly::containsByPolygons(const std::vector<Poly>& polys, double scale) const {
    // Rules out a division by zero below as well as a missing target.
    if (!target_ || polygon_.vertices().empty()) return false;
    const std::vector<Vec2> points = verticesOnScreen(scale);
    const auto covered = std::ranges::count_if(points, [&](Vec2 point) { return anyContains(polys, point); });
    return static_cast<double>(covered) / static_cast<double>(points.size()) > kCoveredShare;
}

std::optional<EdgeHit> Poly::findIntersection(Vec2 p1, Vec2 p2) const {
    if (!target_) return std::nullopt;
    const Vec2 a = target_->contentToLocal(p1), b = target_->contentToLocal(p2);
    const std::vector<Vec2>& ring = polygon_.vertices();
    // Four vertices give the edges 3-0, 0-1, 1-2, 2-3, and the first one met is returned, which
    // need not be the nearest to p1. In an empty ring `from` wraps round but is never used.
    for (std::size_t to = 0, from = ring.size() - 1; to < ring.size(); from = to++) {
        if (const auto point = util::findIntersection(a, b, ring[from], ring[to])) return EdgeHit{*point, from, to};
    }
    return std::nullopt;
}

std::optional<Vec2> Poly::detectIntersect(Vec2 p1, Vec2 p2) const {
    const auto hit = findIntersection(p1, p2);
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::vector<std::vector<Vec2>> Poly::toTriangles(const DisplayObject& space) const {
    std::vector<std::vector<Vec2>> triangles = polygon_.bodyTriangles();
    if (triangles.empty()) {
        // Reached when even the polygon's box gives no triangle. Points on a slanted line, such as
        // (0, 0), (5, 5), (10, 10), leave the polygon without vertices, yet the box of the given
        // ones is 10 × 10.
        triangles = Polygon(util::cornersOf(boundsOf(vertices_))).bodyTriangles();
    }
    // Works from right to left: out of the target's space to the screen, then into `space`.
    const Matrix toSpace = space.worldTransform().inverse() * target_->worldTransform();
    for (std::vector<Vec2>& triangle : triangles) {
        for (Vec2& corner : triangle) corner = toSpace.apply(corner);
    }
    return triangles;
}

std::vector<Fixture> Poly::toTriangles(const DisplayObject& space, const Fixture& model) const {
    std::vector<Fixture> fixtures;
    for (std::vector<Vec2>& triangle : toTriangles(space)) {
        fixtures.emplace_back(model).shape = PolygonCollider{std::move(triangle)};
    }
    return fixtures;
}

MeshData Poly::convertToMesh(bool screenUvs) const {
    // Throws when the polygon cannot be cut up; there is no box to fall back on as in toTriangles.
    auto [indices, vertices] = polygon_.triangulateToIndices();
    MeshData mesh{.vertices = std::move(vertices), .indices = std::move(indices)};
    if (!screenUvs) return mesh;
    for (const Vec2 vertex : mesh.vertices) {
        // The first coordinate runs from 0 at x = L to 1 at x = L + RW, the second likewise from
        // T.
        mesh.uvs.push_back({(vertex.x - screen().L) / screen().RW, (vertex.y - screen().T) / screen().RH});
    }
    return mesh;
}

std::vector<Vec2> Poly::verticesOnScreen(double scale) const {
    const Matrix toScreen = target_->worldTransform();
    std::vector<Vec2> points;
    // Scaling before the transform keeps the target's origin in place. Callers check the target
    // beforehand.
    for (const Vec2 vertex : polygon_.vertices()) points.push_back(toScreen.apply(vertex * scale));
    return points;
}

bool TouchArea::contains(Vec2 onScreen) const {
    return anyContains(arrays, onScreen);
}

}  // namespace tolvo
