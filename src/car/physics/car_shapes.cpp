/*
 * Turns outlines into fixtures that together have a given mass. Polygons are first gathered in the
 * body's coordinates, and `withMass` then sets one density from their total area, so it must run
 * after the last polygon that is to share the mass. Brick outlines are traced from a picture, cut
 * into triangles and joined into convex pieces, which are kept by the picture's path.
 */
#include "car/physics/car_shapes.h"

#include <algorithm>

#include "car/catalogue/config.h"
#include "car/physics/car_world.h"
#include "engine/core/polygons.h"
#include "engine/display/shape.h"
#include "foundation/geometry/outlines.h"
#include "foundation/geometry/polygon.h"
#include "foundation/geometry/util.h"

namespace tolvo::car {
namespace {

/// The world drops a polygon that is much thinner than this, in units, and its share of the mass with it.
constexpr double kLeastThickness = 0.25;
constexpr double kBrickCoarseness = 8;
/// Of one shape of the world.
constexpr std::size_t kMostCorners = 8;

// The area is in square units but the density is per square metre, hence the scale twice. A box of
// 60 by 60 units is one square metre, so a mass of 1 gives a density of 1.
double densityFor(double mass, double area) {
    return mass / area * kUnitsPerMetre * kUnitsPerMetre;
}

const std::vector<Vec2>& cornersOf(const Fixture& polygon) {
    return std::get<PolygonCollider>(polygon.shape).points;
}

double areaOf(const Fixture& polygon) {
    return std::abs(signedArea(cornersOf(polygon)));
}

bool isSliver(const Fixture& polygon) {
    const Size extent = boundsOf(cornersOf(polygon)).size();
    // Twice the area over the diagonal serves as the thickness. A box of 10 by 0.1 has 2 against
    // 2.5 and is a sliver; one of 10 by 0.2 has 4 and stays. The negated comparison also catches
    // an area that is not a number.
    return !(2 * areaOf(polygon) > kLeastThickness * std::hypot(extent.width, extent.height));
}

void addPolygon(Shapes& shapes, std::vector<Vec2> corners, const Matrix& toBody, const Fixture& material) {
    for (Vec2& corner : corners) corner = toBody.apply(corner);
    shapes.emplace_back(material).shape = PolygonCollider{std::move(corners)};
}

/// The solver's work grows faster than a body's count of shapes, so the triangles are joined where they can be.
ConvexPieces convexPiecesOf(const std::string& picture) {
    std::vector<Polygon> triangles;
    for (const auto& corners : Polygon(genOutlineByImage(picture, kBrickCoarseness)).bodyTriangles()) {
        triangles.emplace_back(corners);
    }
    ConvexPieces pieces;
    for (const Polygon& piece : mergeConvex(std::move(triangles), kMostCorners)) pieces.push_back(piece.vertices());
    return pieces;
}

}  // namespace

FixtureTemplates FixtureTemplates::withBodyFriction(double friction) {
    // Fixtures that share a negative group index never collide, so two cars with these templates
    // pass through each other as well.
    constexpr CollisionFilter kOwnGroup{.groupIndex = -1};
    return {.body = {.friction = friction, .bounce = 0, .filter = kOwnGroup},
            .wheel = {.friction = 5, .bounce = 0, .filter = kOwnGroup},
            .chassis = {.friction = 1, .bounce = 0, .isSensor = true, .filter = kOwnGroup}};
}

Fixture asSensor(Fixture fixture) {
    fixture.isSensor = true;
    return fixture;
}

void addPieces(Shapes& shapes, const ConvexPieces& pieces, const Matrix& toBody, const Fixture& material) {
    for (const std::vector<Vec2>& piece : pieces) addPolygon(shapes, piece, toBody, material);
}

void addBox(Shapes& shapes, const Bounds& box, const Matrix& toBody, const Fixture& material) {
    addPolygon(shapes, util::cornersOf(box), toBody, material);
}

Shapes withMass(Shapes polygons, double mass) {
    // Before the sum, so that the area counts just what stays. A mass of 6 over areas of 100 and
    // 200 is then shared as 2 and 4. If nothing stays, the result is empty and callers have to
    // expect that.
    std::erase_if(polygons, isSliver);
    double area = 0;
    for (const Fixture& polygon : polygons) area += areaOf(polygon);
    for (Fixture& polygon : polygons) polygon.density = densityFor(mass, area);
    return polygons;
}

Shapes boxOfMass(const Bounds& box, const Fixture& material, double mass) {
    // A body must have a shape, so a box without extent is widened instead of dropped.
    const Size size{std::max(box.width(), 1.0), std::max(box.height(), 1.0)};
    Shapes shapes;
    addBox(shapes, Bounds::around(box.center(), size), {}, material);
    // With sides of at least 1 the box passes the sliver test, so the result has exactly one
    // shape.
    return withMass(std::move(shapes), mass);
}

Shapes circleOfMass(double radius, const Fixture& material, double mass) {
    Fixture circle = material;
    circle.shape = CircleCollider{.radius = radius};
    // The radius must be above zero, or the density is not finite.
    circle.density = densityFor(mass, std::numbers::pi * radius * radius);
    return {circle};
}

const ConvexPieces& BrickOutlines::of(const std::string& brickName) {
    const std::string inBaseColor = config::withColor(brickName, config::kBaseColor);
    // Colours share the outline of the base colour where that has a picture; otherwise the brick's
    // own picture is traced.
    const std::string picture = config::getBlockPath(config::hasPicture(inBaseColor) ? inBaseColor : brickName);
    auto known = byPicture_.find(picture);
    // Adding to a map leaves its other entries in place, so references handed out earlier stay
    // valid.
    if (known == byPicture_.end()) known = byPicture_.emplace(picture, convexPiecesOf(picture)).first;
    return known->second;
}

}  // namespace tolvo::car
