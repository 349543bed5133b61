#pragma once

#include "car/physics/car_layout.h"
#include "car/physics/car_shapes.h"
#include "car/physics/drive_state.h"
#include "engine/physics/joints.h"

namespace tolvo::car {

/// Impulses and torques were tuned at 128 units a metre, and are divided by this for each length in them.
inline constexpr double kTuningScale = 60.0 / 128;
inline constexpr double kWheelMass = 1.8;
inline constexpr double kWheelAngularDamping = 17.5;

struct CarTuning {
    double bodyFriction = 0;
    Spring suspension;
    /// Otherwise they hang on the body.
    bool wheelsHangOnChassis = false;
    /// The wheels' linear damping once the damping has been reset.
    double wheelDrag = 0;
    DriveState::Boost boost;
    /// Whether a sped-up car drives by itself while it is out of control.
    bool runsAwayWhenSpedUp = false;
    /// Whether a car without a brick gets a hidden one.
    bool needsBrick = false;
    /// Whether pieces named "damper" stay on the body beside its picture.
    bool keepsDampers = false;
    double hopForce = 0;
    /// The push towards upright, for each degree off it.
    double uprighting = 0;
};

/// A wheel as the physics knows it.
struct WheelSize {
    /// Its picture's.
    double width = 0;
    double radius = 0;
};

/// Everything in which the live car and the older one differ.
class CarModel {
public:
    explicit CarModel(const CarTuning& tuning) : tuning(tuning) {}
    virtual ~CarModel() = default;

    const CarTuning tuning;

    /// From the rest of the layout.
    virtual Bounds chassisBox(const CarLayout& layout) const = 0;
    virtual Shapes createBodyShape(const CarLayout& layout, const Fixture& material) const = 0;
    /// Sensors only.
    virtual Shapes createSimpleBodyShape(const CarLayout& layout, const Fixture& material) const = 0;
    virtual Shapes createChassisShape(Size chassis, const Fixture& material) const = 0;
    WheelSize measureWheel(const PlacedPiece& wheel) const;
    /// Turns a wheel for one frame at a signed drive speed.
    virtual void spin(Body& wheel, const WheelSize& size, double speed, const DriveState& drive) const = 0;

protected:
    /// `outerRadius` is that of the tyre in the wheel's picture.
    virtual double wheelRadius(double outerRadius, double radiusScale) const = 0;
};

}  // namespace tolvo::car
