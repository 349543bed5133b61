/*
 * Supplies the car model with boxes for bricks and wheels turned by torque. The body and the
 * chassis have fixed masses, whatever the car is built of, and the chassis sits low to keep the
 * weight down. Since the wheels are only pushed round, their speed also depends on load, damping
 * and time.
 */
#include "car/physics/older_model.h"

namespace tolvo::car {
namespace {

constexpr CarTuning kTuning{.bodyFriction = 0.1,
                            .suspension = {.frequency = 12, .dampingRatio = 0.1},
                            .wheelsHangOnChassis = true,
                            .boost = {.gain = 0.2, .step = 30},
                            .keepsDampers = true,
                            .hopForce = -220,
                            .uprighting = 3.5};

constexpr double kBodyMass = 5.9;
constexpr double kChassisMass = 7.66;
/// How far a wheel sinks into the road.
constexpr double kWheelInset = 8;
/// A wheel of this width gets the nominal torque.
constexpr double kNominalWheelWidth = 150;

class OlderModel : public CarModel {
public:
    OlderModel() : CarModel(kTuning) {}

    /// The box of the bricks, lowered by half its height.
    Bounds chassisBox(const CarLayout& layout) const override {
        Bounds bricks = Bounds::none();
        for (const PlacedPiece& piece : layout.pieces) {
            if (piece.type != BlockType::Paster) bricks.include(piece.bounds());
        }
        // A car of nothing but pasters, or of no pieces, falls back on the whole body's box.
        if (bricks.isNone()) bricks = layout.body;
        // Bricks from y = -100 to 0 give a chassis from -50 to 50, centred on their lower edge.
        return Bounds::around({bricks.center().x, bricks.yMax}, bricks.size());
    }

    Shapes createBodyShape(const CarLayout& layout, const Fixture& material) const override {
        Shapes shapes;
        for (const PlacedPiece& piece : layout.pieces) {
            // The bounds are already in the body's coordinates, so no mapping is needed.
            if (!config::isComponent(piece.name)) addBox(shapes, piece.bounds(), {}, material);
        }
        shapes = withMass(std::move(shapes), kBodyMass);
        // Tested after `withMass`, which may have dropped the last polygon as too thin; a body
        // must have a shape.
        return shapes.empty() ? createSimpleBodyShape(layout, material) : shapes;
    }

    Shapes createSimpleBodyShape(const CarLayout& layout, const Fixture& material) const override {
        return boxOfMass(layout.body, asSensor(material), kBodyMass);
    }

    Shapes createChassisShape(Size chassis, const Fixture& material) const override {
        return boxOfMass(Bounds::around({}, chassis), material, kChassisMass);
    }

    void spin(Body& wheel, const WheelSize& size, double speed, const DriveState& /*drive*/) const override {
        // In proportion to the wheel's width: one of 300 gets twice the torque of one of 150.
        wheel.applyTorque(speed * size.width / kNominalWheelWidth / (kTuningScale * kTuningScale));
    }

protected:
    // The circle that rolls is smaller than the wheel on screen: an outer radius of 75 gives 67.
    double wheelRadius(double outerRadius, double /*radiusScale*/) const override { return outerRadius - kWheelInset; }
};

const OlderModel kOlderModel;

}  // namespace

const CarModel& olderModel() {
    return kOlderModel;
}

}  // namespace tolvo::car
