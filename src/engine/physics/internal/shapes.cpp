#include "engine/physics/internal/shapes.h"

#include <span>
#include <tuple>

#include <box2d/box2d.h>

namespace tolvo::physics_internal {
namespace {

using Points = std::vector<Vec2>;

/// The finest detail that is simulated, and the reach within which a float still resolves it. In metres.
constexpr double kMinFeature = b2_linearSlop / 2;
constexpr double kMaxReach = 2000;

constexpr double kMinMass = 1e-4;
constexpr double kMaxMass = 1e7;

bool isWithinReach(Vec2 point) {
    return point.length() <= kMaxReach;
}

/// How far `corner` stands out of the line between its neighbours; negative for a dent.
double bulge(Vec2 before, Vec2 corner, Vec2 after) {
    const double span = distance(before, after);
    return span > 0 ? cross(corner - before, after - before) / span : 0;
}

/// The convex hull in Box2D's winding.
Points hullOf(Points points) {
    std::ranges::sort(points, {}, [](Vec2 p) { return std::tuple(p.x, p.y); });
    Points hull;
    for (int side = 0; side < 2 && !points.empty(); ++side) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && bulge(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// Takes out the corners that are too slight to matter. Of a sliver, fewer than three are left.
void dropSlightCorners(Points& hull) {
    for (std::size_t i = 0, kept = 0; hull.size() >= 3 && kept < hull.size();) {
        const std::size_t count = hull.size();
        i %= count;
        if (bulge(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count]) < kMinFeature) {
            hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
            kept = 0;
        } else {
            ++i;
            ++kept;
        }
    }
}

/// Filled in by hand, because b2PolygonShape::Set repeats the hull in floats and aborts when that goes wrong.
b2PolygonShape polygonShape(std::span<const Vec2> corners) {
    b2PolygonShape shape;
    shape.m_count = static_cast<int>(corners.size());
    Vec2 sum;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 side = corners[(i + 1) % corners.size()] - corners[i];
        shape.m_vertices[i] = bounded(corners[i]);
        shape.m_normals[i] = bounded(Vec2{side.y, -side.x} / side.length());
        sum += corners[i];
    }
    shape.m_centroid = bounded(sum / static_cast<double>(corners.size()));
    return shape;
}

/// Turns one fixture's collider into Box2D fixtures.
class FixtureBuilder {
public:
    FixtureBuilder(b2Body& body, const Fixture& fixture, std::size_t index, const Bounds& objectBox, Units units,
                   MassSum& sum)
        : body_(body), objectBox_(objectBox), units_(units), density_(nonNegative(fixture.density)), sum_(sum) {
        definition_.friction = nonNegative(fixture.friction, kMaxCoefficient);
        definition_.restitution = nonNegative(fixture.bounce, kMaxCoefficient);
        definition_.isSensor = fixture.isSensor;
        definition_.filter.categoryBits = fixture.filter.categoryBits;
        definition_.filter.maskBits = fixture.filter.maskBits;
        definition_.filter.groupIndex = fixture.filter.groupIndex;
        definition_.userData.pointer = index;
    }

    void operator()(const ObjectBoxCollider&) { addBox(objectBox_); }
    void operator()(const BoxCollider& box) { addBox(Bounds::around(box.center, box.size)); }
    void operator()(const PolygonCollider& polygon) { addPolygon(polygon.points); }

    void operator()(const CircleCollider& circle) {
        const double radius = std::abs(circle.radius) / units_.perMetre;
        const Vec2 center = circle.center / units_.perMetre;
        if (!(radius >= kMinFeature && radius <= kMaxReach && isWithinReach(center))) return;
        b2CircleShape shape;
        shape.m_radius = bounded(radius);
        shape.m_p = bounded(center);
        add(shape);
        addMass(std::numbers::pi * radius * radius, center, radius * radius / 2);
    }

    void operator()(const EdgeCollider& edge) {
        const Points points = inMetres(edge.points);
        for (std::size_t from = 0, to = 1; to < points.size(); ++to) {
            if (distance(points[from], points[to]) < 2 * kMinFeature) continue;
            b2EdgeShape shape;
            shape.SetTwoSided(bounded(points[from]), bounded(points[to]));
            add(shape);
            from = to;
        }
    }

private:
    /// Nothing when one of the points is unusable.
    Points inMetres(Points points) const {
        for (Vec2& point : points) point = point / units_.perMetre;
        return std::ranges::all_of(points, isWithinReach) ? points : Points{};
    }

    void addBox(const Bounds& box) {
        addPolygon({{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}});
    }

    void addPolygon(const Points& points) {
        Points hull = hullOf(inMetres(points));
        dropSlightCorners(hull);
        for (std::size_t i = 2; i < hull.size(); ++i) addTriangleMass(hull[0], hull[i - 1], hull[i]);
        // A polygon with more corners than Box2D takes is cut into a fan.
        while (hull.size() >= 3) {
            const std::size_t count = std::min<std::size_t>(hull.size(), b2_maxPolygonVertices);
            add(polygonShape(std::span(hull).first(count)));
            hull.erase(hull.begin() + 1, hull.begin() + static_cast<std::ptrdiff_t>(count) - 1);
        }
    }

    void addTriangleMass(Vec2 a, Vec2 b, Vec2 c) {
        const double squaredSides = dot(b - a, b - a) + dot(c - b, c - b) + dot(a - c, a - c);
        addMass(cross(b - a, c - a) / 2, (a + b + c) / 3, squaredSides / 36);
    }

    /// `gyration` is the shape's inertia about its own centre for each kilogram.
    void addMass(double area, Vec2 center, double gyration) {
        const double mass = area * density_;
        sum_.mass += mass;
        sum_.moment += center * mass;
        sum_.inertia += mass * (gyration + dot(center, center));
    }

    void add(const b2Shape& shape) {
        b2FixtureDef definition = definition_;
        definition.shape = &shape;
        body_.CreateFixture(&definition);
    }

    b2Body& body_;
    Bounds objectBox_;
    Units units_;
    double density_;
    MassSum& sum_;
    b2FixtureDef definition_;
};

}  // namespace

void MassSum::applyTo(b2Body& body) const {
    b2MassData data{.mass = 1, .center = b2Vec2_zero, .I = 0};
    if (mass > 0) {
        // Box2D takes the centre's share off the inertia again, in floats, and something must be left.
        constexpr double kLeastShareLeft = 1e-4;
        const Vec2 center = moment / mass;
        const double usedMass = std::clamp(mass, kMinMass, kMaxMass);
        const double perKilogram = std::max(inertia / mass, dot(center, center) * (1 + kLeastShareLeft));
        data = {static_cast<float>(usedMass), bounded(center), static_cast<float>(usedMass * perKilogram)};
    }
    body.SetMassData(&data);
}

MassSum addFixtures(b2Body& body, const std::vector<Fixture>& fixtures, const Bounds& objectBox, Units units) {
    MassSum sum;
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        std::visit(FixtureBuilder(body, fixtures[i], i, objectBox, units, sum), fixtures[i].shape);
    }
    return sum;
}

}  // namespace tolvo::physics_internal
