#pragma once

#include "engine/physics/body.h"
#include "level_doc/format/node_info.h"

namespace tolvo::level_doc {

/// One named part of a sprite's body.
struct LDFixture {
    std::string ldFixtureName;
    int ldFixtureID = 0;
    std::vector<Fixture> fixtureShape;
    /// The places of its first and last shape among those of the body, as collision events count them.
    int minBodyFixtureId = 0;
    int maxBodyFixtureId = 0;
};

/// Where a sprite's shapes lie on the body that carries them, before `scale`.
struct ShapePlacement {
    Vec2 scale{1, 1};
    Vec2 polygonCenter;
    Vec2 boxCenter;
};

/// Makes a sprite's fixture, and appends its shapes to those of the body.
LDFixture makeFixture(const FixtureInfo& info, const ShapePlacement& placement, std::vector<Fixture>& bodyShapes);

Fixture shapeOf(Collider collider, const MaterialInfo& material);
BodyType bodyTypeOf(BodyKind kind);

}  // namespace tolvo::level_doc
