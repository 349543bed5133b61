/*
 * Supplies the car model with traced bricks and wheels whose spin is set directly. A body is built
 * in two steps: the brick polygons and a sensor square for each wheel share a tiny mass, then a
 * heavy sensor box is added with a mass of its own. That box takes its place from the layout's
 * chassis, which must therefore be known before the body's shapes are made. The model adds no
 * state of its own, so one constant instance serves for any number of cars.
 */
#include "car/physics/live_model.h"

#include <algorithm>

#include "car/catalogue/config.h"
#include "engine/time/clock.h"
#include "foundation/log/logger.h"

namespace tolvo::car {
namespace {

constexpr CarTuning kTuning{.bodyFriction = 0.6,
                            .suspension = {.frequency = 30, .dampingRatio = 0.1},
                            .wheelDrag = 0.01,
                            .boost = {.gain = 0.4, .step = 40},
                            .runsAwayWhenSpedUp = true,
                            .needsBrick = true,
                            .hopForce = -260,
                            .uprighting = 1.5};

constexpr double kPiecesMass = 0.2;
constexpr double kHeavyBoxMass = 12.36;
constexpr double kSimpleBodyMass = 1;
constexpr double kChassisMass = 1;
constexpr CollisionFilter kHeavyBoxFilter{.categoryBits = 1, .maskBits = 5, .groupIndex = -1};

constexpr Size kLeastChassis{32, 100};
constexpr Size kChassisWithoutWheels{32, 200};
constexpr Size kChassisShape{16, 16};
/// Before the wheel's scale.
constexpr Size kWheelSquare{128, 128};
/// How much of its picture a piece without a traced outline fills, each way.
constexpr double kBoxShare = 0.9;

Shapes withHeavyBox(Shapes shapes, const Bounds& chassis, const Fixture& material) {
    // A sensor adds its mass without holding anything up. With 12.36 against 0.2 for the pieces,
    // the box has about 98% of the body's mass, so the centre of mass lies close to the box's own
    // centre.
    Fixture heavy = asSensor(material);
    heavy.filter = kHeavyBoxFilter;
    std::ranges::move(boxOfMass(chassis, heavy, kHeavyBoxMass), std::back_inserter(shapes));
    return shapes;
}

Shapes shapesOfPieces(const std::vector<PlacedPiece>& pieces, const Fixture& material) {
    Shapes shapes;
    // Lives for this one call: a brick that the car repeats is traced once, but the next car
    // traces it again.
    BrickOutlines outlines;
    std::size_t traced = 0;
    for (const PlacedPiece& piece : pieces) {
        // A piece that fails either test gets a box instead, unless it is a component, which then
        // gets no shape.
        const bool isTraced = config::checkPolygonalBlock(piece.name) && config::hasPicture(piece.name);
        Log().debug((isTraced ? "A=" : "B=") + piece.name);
        if (isTraced) {
            addPieces(shapes, outlines.of(piece.name), piece.toBody, material);
            ++traced;
        } else if (!config::isComponent(piece.name)) {
            addBox(shapes, Bounds::around(piece.box.center(), piece.box.size() * kBoxShare), piece.toBody, material);
        }
    }
    Log().debug(fmt::format("physicShapes={}", shapes.size()));
    Log().debug(fmt::format("polygonalBlocks={}", traced));
    // Whatever was not traced, so components without a shape are counted too.
    Log().debug(fmt::format("normalBlocks={}", pieces.size() - traced));
    return shapes;
}

class LiveModel : public CarModel {
public:
    LiveModel() : CarModel(kTuning) {}

    /// From the first wheel to the last, at the height of the lowest axle.
    Bounds chassisBox(const CarLayout& layout) const override {
        if (layout.wheels.empty()) return Bounds::around({}, kChassisWithoutWheels);
        Bounds all = Bounds::none(), axles = Bounds::none();
        double height = kLeastChassis.height;
        for (const PlacedPiece& wheel : layout.wheels) {
            all.include(wheel.bounds());
            // A wheel's own origin is its centre, so mapping the origin gives the axle.
            axles.include(wheel.toBody.apply(Vec2{}));
            height = std::max(height, wheel.bounds().height());
        }
        // The y axis points down, so the greatest y is the lowest axle. Upright wheels 100 across
        // with centres at (-150, 40) and (150, 50) give a box of 400 by 100 around (0, 50).
        return Bounds::around({all.center().x, axles.yMax}, {std::max(all.width(), kLeastChassis.width), height});
    }

    Shapes createBodyShape(const CarLayout& layout, const Fixture& material) const override {
        Shapes shapes = shapesOfPieces(layout.pieces, material);
        for (const PlacedPiece& wheel : layout.wheels) {
            // As sensors the squares touch nothing solid, but they take their share of the pieces'
            // mass by area.
            addBox(shapes, Bounds::around({}, kWheelSquare), wheel.toBody, asSensor(material));
        }
        // The heavy box comes after `withMass`, which would otherwise spread the small mass over
        // it too.
        return withHeavyBox(withMass(std::move(shapes), kPiecesMass), layout.chassis, material);
    }

    Shapes createSimpleBodyShape(const CarLayout& layout, const Fixture& material) const override {
        Fixture slippery = asSensor(material);
        slippery.friction = 0;
        return withHeavyBox(boxOfMass(layout.body, slippery, kSimpleBodyMass), layout.chassis, material);
    }

    Shapes createChassisShape(Size /*chassis*/, const Fixture& material) const override {
        // The given size is not used: the weight at the chassis is already in the body's heavy
        // box, so a small fixed shape is enough here.
        return boxOfMass(Bounds::around({}, kChassisShape), material, kChassisMass);
    }

    void spin(Body& wheel, const WheelSize& size, double speed, const DriveState& drive) const override {
        // Makes up for what the damping takes in the step that follows.
        constexpr double kDampingRatio = 1 + kFrameSeconds * kWheelAngularDamping;
        // Rim speed over radius is in radians a second, and the wheel wants degrees. A radius of
        // 50 allows 2400 * 0.88 = 2112 units a second, which is 42.24 radians or about 2420
        // degrees, before the allowance for damping.
        const double limit = toDegrees(rimSpeedLimit(size.radius, drive.isSpeedUp()) / size.radius) * kDampingRatio;
        // The drive speed counts as a share of the top speed, and its sign gives the direction: 80
        // of 160 is half the limit.
        wheel.setAngularVelocity(speed / drive.maxSpeed() * limit);
    }

protected:
    double wheelRadius(double outerRadius, double radiusScale) const override { return outerRadius * radiusScale; }
};

const LiveModel kLiveModel;

}  // namespace

const CarModel& liveModel() {
    return kLiveModel;
}

double rimSpeedLimit(double radius, bool isSpeedUp) {
    constexpr double kNormalLimit = 2400;
    constexpr double kSpeedUpLimit = 2900;
    /// Evens out the speeds that wheels of different sizes reach.
    struct Band {
        double above, normal, speedUp;
    };
    constexpr Band kBands[] = {{45, 0.88, 0.88},   {40, 0.9, 0.9},   {30, 1, 1},
                               {24, 0.925, 0.925}, {18, 0.97, 0.97}, {0, 1, 0.97}};
    // Bands run from large wheels to small, and a radius equal to an edge belongs to the next band
    // down: 45 gets 0.9, not 0.88. The last band takes whatever is left, so a radius of 10 when
    // sped up gives 2900 * 0.97 = 2813.
    const Band* band = std::begin(kBands);
    while (radius <= band->above && band + 1 != std::end(kBands)) ++band;
    return isSpeedUp ? kSpeedUpLimit * band->speedUp : kNormalLimit * band->normal;
}

}  // namespace tolvo::car
