#include "engine/physics/internal/seams.h"

#include <algorithm>
#include <optional>

#include <box2d/box2d.h>

namespace tolvo::physics_internal {
namespace {

/// Metres by which a corner may stand out of a face and still count as level with it.
constexpr float kLevelTolerance = b2_linearSlop / 2;

/// Where a circle meets a polygon.
struct Meeting {
    b2Vec2 point;
    b2Vec2 normal;
    bool isCorner = false;
};

/// Worked out afresh, since a contact's own manifold may be that of the step before.
std::optional<Meeting> meetingOf(b2Contact& contact) {
    const b2Fixture& a = *contact.GetFixtureA();
    const b2Fixture& b = *contact.GetFixtureB();
    if (a.GetType() != b2Shape::e_polygon || b.GetType() != b2Shape::e_circle || a.IsSensor()) return std::nullopt;
    const b2Transform& place = a.GetBody()->GetTransform();
    b2Manifold manifold;
    contact.Evaluate(&manifold, place, b.GetBody()->GetTransform());
    if (manifold.pointCount == 0) return std::nullopt;
    const auto& polygon = static_cast<const b2PolygonShape&>(*a.GetShape());
    return Meeting{b2Mul(place, manifold.localPoint), b2Mul(place.q, manifold.localNormal),
                   std::count(polygon.m_vertices, polygon.m_vertices + polygon.m_count, manifold.localPoint) > 0};
}

}  // namespace

bool isAtBuriedCorner(b2Contact& contact) {
    const std::optional<Meeting> corner = meetingOf(contact);
    if (!corner || !corner->isCorner) return false;
    b2Fixture* circle = contact.GetFixtureB();
    for (b2ContactEdge* edge = circle->GetBody()->GetContactList(); edge; edge = edge->next) {
        if (edge->contact->GetFixtureB() != circle) continue;
        const std::optional<Meeting> face = meetingOf(*edge->contact);
        if (face && !face->isCorner && b2Dot(corner->point - face->point, face->normal) <= kLevelTolerance) return true;
    }
    return false;
}

}  // namespace tolvo::physics_internal
