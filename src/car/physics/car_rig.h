#pragma once

#include <vector>

#include "car/physics/car_parts.h"

namespace tolvo::car {

/// The bodies and joints of a car's parts. It keeps their shapes, so that it can make them again in another world.
class CarRig {
public:
    CarRig(CarParts assembled, const CarModel& model);

    CarParts parts;
    FixtureTemplates materials;

    /// The body, the chassis, then the wheels.
    std::vector<DisplayObject*> members() const;
    /// Their bodies; none without physics.
    std::vector<Body*> bodies() const;
    bool hasBodies() const { return bodyOf(*parts.chassis) != nullptr; }
    double mass() const;

    /// Once, before the first bodies.
    void createShapes(bool hasSimpleBody);
    void addBodies();
    void removeBodies();
    /// Ties the bodies together as they stand, unless they are tied.
    void addJoints();
    void removeJoints();

    /// Notes where the parts are, and puts them back there at rest.
    void recordPlaces();
    void restorePlaces() const;

    void setWheelDamping(double damping) const;
    void resetDamping() const;
    void spinWheels(double speed, const DriveState& drive) const;
    /// In proportion to the car's mass, at its centre of mass.
    void push(Vec2 force) const;
    void pushUpright() const;

private:
    struct Place {
        Vec2 position;
        double rotation = 0;
    };

    std::vector<Body*> wheelBodies() const;
    double strength() const;

    const CarModel& model_;
    std::vector<WheelSize> wheelSizes_;
    /// These two are in the order of `members`.
    std::vector<Shapes> shapes_;
    std::vector<Place> places_;
    std::vector<Handle<Joint>> joints_;
};

}  // namespace tolvo::car
