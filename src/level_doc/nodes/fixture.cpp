/*
 * Turns a document's shapes and materials into fixtures for the physics engine. makeFixture adapts
 * the material, collidersOf picks and scales the shapes, and shapeOf joins the two. Each shape
 * goes into the fixture's record and into the list of the whole body, so the order of calls fixes
 * the index range that belongs to a fixture.
 */
#include "level_doc/nodes/fixture.h"

namespace tolvo::level_doc {
namespace {

/// Documents give densities for a world of 128 units a metre; the game's has 60.
constexpr double kDensityScale = (60.0 / 128) * (60.0 / 128);
constexpr std::uint16_t kEveryCategory = 0xFFFF;
constexpr std::uint16_t kLevelCategory = 1;

std::vector<Collider> collidersOf(const FixtureInfo& info, const ShapePlacement& placement) {
    const Matrix scaling = Matrix::placing({}, 0, placement.scale);
    std::vector<Collider> colliders;
    for (const Outline& polygon : info.polygons) {
        Outline points;
        // Only the point's y is turned over, not the centre's. Point (10, 5) with centre (20, 20)
        // and scale 2 gives (30, 15), then (60, 30).
        for (const Vec2 point : polygon)
            points.push_back(scaling.apply(placement.polygonCenter + Vec2{point.x, -point.y}));
        colliders.emplace_back(PolygonCollider{std::move(points)});
    }
    // Polygons take precedence: the size and the circle flag count only when there are none.
    if (!colliders.empty()) return colliders;
    // A mirrored sprite has a negative scale, which must not make the size negative.
    const Size size{std::abs(info.size.width * placement.scale.x), std::abs(info.size.height * placement.scale.y)};
    if (info.isCircle) return {CircleCollider{size.width / 2, scaling.apply(placement.boxCenter)}};
    return {BoxCollider{size, scaling.apply(placement.boxCenter + info.offset)}};
}

}  // namespace

LDFixture makeFixture(const FixtureInfo& info, const ShapePlacement& placement, std::vector<Fixture>& bodyShapes) {
    MaterialInfo material = info.material;
    material.density *= kDensityScale;
    // Only a mask with all bits set is narrowed to the level's category. A mask that names its
    // categories is kept.
    if (material.filter.maskBits == kEveryCategory) material.filter.maskBits = kLevelCategory;

    LDFixture fixture{.ldFixtureName = info.name, .ldFixtureID = info.tag};
    fixture.minBodyFixtureId = static_cast<int>(bodyShapes.size());
    for (Collider& collider : collidersOf(info, placement)) {
        bodyShapes.push_back(fixture.fixtureShape.emplace_back(shapeOf(std::move(collider), material)));
    }
    // The range includes both ends: 3 shapes added to a body that had 2 get 2 to 4.
    fixture.maxBodyFixtureId = static_cast<int>(bodyShapes.size()) - 1;
    return fixture;
}

Fixture shapeOf(Collider collider, const MaterialInfo& material) {
    return {.shape = std::move(collider),
            .density = material.density,
            .friction = material.friction,
            .bounce = material.restitution,
            .isSensor = material.isSensor,
            .filter = material.filter};
}

BodyType bodyTypeOf(BodyKind kind) {
    if (kind == BodyKind::Kinematic) return BodyType::Kinematic;
    // Every other kind becomes static, None as well, so a caller that wants no body must check for
    // None first.
    return kind == BodyKind::Dynamic ? BodyType::Dynamic : BodyType::Static;
}

}  // namespace tolvo::level_doc
