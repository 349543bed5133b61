#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/physics/fixture.h"

namespace tolvo::car {

using Shapes = std::vector<Fixture>;
using ConvexPieces = std::vector<std::vector<Vec2>>;

/// What a car's three kinds of part are made of. Their densities follow from the masses that they are given.
struct FixtureTemplates {
    Fixture body;
    Fixture wheel;
    Fixture chassis;

    /// With one group index, which keeps the parts from touching each other.
    static FixtureTemplates withBodyFriction(double friction);
};

Fixture asSensor(Fixture fixture);

/// Each appends copies of `material`, with outlines mapped by `toBody`.
void addPieces(Shapes& shapes, const ConvexPieces& pieces, const Matrix& toBody, const Fixture& material);
void addBox(Shapes& shapes, const Bounds& box, const Matrix& toBody, const Fixture& material);

/// The polygons at one density, at which together they weigh `mass`. Those too thin to simulate are dropped first.
Shapes withMass(Shapes polygons, double mass);
Shapes boxOfMass(const Bounds& box, const Fixture& material, double mass);
Shapes circleOfMass(double radius, const Fixture& material, double mass);

/// The outlines of bricks, each traced and cut up once for all its colours.
class BrickOutlines {
public:
    /// In the pixels of the brick's picture, around its centre.
    const ConvexPieces& of(const std::string& brickName);

private:
    std::map<std::string, ConvexPieces> byPicture_;
};

}  // namespace tolvo::car
